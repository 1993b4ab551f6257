// The core of every stage. It owns the customers and ticks them, knows which effects are running, and applies those to
// the customers. Its clock stands still while it is frozen. The running game owns it.
#pragma once

#include "data/GameTypes.h"
#include "data/StageInfo.h"
#include "engine/core/SafeList.h"
#include "korvlib/events/Event.h"
#include "rules/Schedulable.h"

#include <map>
#include <memory>

namespace Model {

class CustomerBase;

class StageBase : public Korvlib::EventTarget, public Schedulable {
public:
    enum class _stage_status {
        Happy = 0x1,
        Frozen = 0x2,
        ManTransformDoor = 0x4,
        WomanTransformDoor = 0x8,
        ManDoorPlate = 0x10,
        WomanDoorPlate = 0x20,
        DoubleScore = 0x40,
        MoodPaused = 0x80, // a customer is exploding
        DuckTransform = 0x100,
    };

    Korvlib::Event<StageBase*> stageOverEvent;

    explicit StageBase(Data::StageInfo info = {});
    ~StageBase() override;

    const Data::StageInfo& getStageInfo() const { return m_info; }
    bool getGameOverFlag() const { return m_gameOver; }
    bool isStatus(_stage_status status) const { return (m_status & static_cast<int>(status)) != 0; }

    void updateMS(std::int32_t ms) override;

    virtual void onGameOver(_GameFailedType) { m_gameOver = true; }
    virtual void resurgence();

    void doubleScoreStart() { setStatus(_stage_status::DoubleScore, true); }
    void doubleScoreEnd() { setStatus(_stage_status::DoubleScore, false); }
    void customerHappyStart();
    void customerHappyEnd();
    void customerFrozenStart();
    void customerFrozenEnd();
    void duckTransformStart();
    void duckTransformEnd() { setStatus(_stage_status::DuckTransform, false); } // the ducks stay ducks
    void pauseUpdateMoodStart() { setStatus(_stage_status::MoodPaused, true); }
    void pauseUpdateMoodEnd() { setStatus(_stage_status::MoodPaused, false); }

    // The two genders share one door and one plate: the later start wins, and either end takes it down.
    void customerTransformStart(_game_gender gender);
    void customerTransformEnd(_game_gender gender);
    void customerDoorPlateStart(_game_gender gender);
    void customerDoorPlateEnd(_game_gender gender);

protected:
    // Not while the game is over.
    virtual void raiseStageOverEvent();

    bool hasCustomers();
    void addCustomer(std::unique_ptr<CustomerBase> customer);
    void removeCustomer(CustomerBase* customer);

    // Sends every customer's view away, and deletes the customers.
    void clearCustomer();

    // For a customer that has just entered.
    void applyRunningEffects(CustomerBase& customer);

private:
    void setStatus(_stage_status status, bool on);
    void forEachCustomer(const auto& visit);

    void setNormalCustomerMoodForHappy(CustomerBase& customer);
    void setNormalCustomerMoodForFrozen(CustomerBase& customer);
    void setTroubleCustomerStatusForFrozen(CustomerBase& customer);
    void freeze(CustomerBase& customer);

    Data::StageInfo m_info;
    bool m_gameOver = false;
    int m_status = 0;

    // In order of creation. A view may report its customer gone from inside any event.
    engine::SafeList<std::unique_ptr<CustomerBase>> m_customers;

    // What each customer goes back to when an effect ends.
    std::map<const CustomerBase*, _normal_customer_mood> m_moodsBeforeHappy;
    std::map<const CustomerBase*, _normal_customer_mood> m_moodsBeforeFrozen;
    std::map<const CustomerBase*, _trouble_customer_status> m_statusesBeforeFrozen;
};

} // namespace Model
