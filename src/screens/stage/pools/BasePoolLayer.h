// What happens in and over one pool: its bathers, the spray that greets each customer, item bubbles, the combo count,
// and the two flushes that empty it. The layer covers the screen, so its points are the stage's.
#pragma once

#include "engine/scene/Layer.h"
#include "screens/stage/pools/BathingCustomer.h"

#include <deque>
#include <vector>

namespace Model {
class ItemBase;
}

namespace UI {

class BaseSceneAnimation;

enum class SPRAY_TYPE { Error = 0, Normal = 1, Double = 2 };

class BasePoolLayer : public engine::Layer, public Korvlib::EventTarget {
public:
    Korvlib::Event<int> flushDoneEvent;
    Korvlib::Event<bool> errorFlushDoneEvent;
    Korvlib::Event<Data::PairsValue> scaredCustomerEvent; // for each bather of an error flush

    virtual _game_gender getPoolGender() const = 0;

    void setPoolCenter(engine::Point center) { m_center = center; }
    engine::Point getPoolCenter() const { return m_center; }
    void setPoolCustomerLocation(std::vector<engine::Point> seats) { m_seats = std::move(seats); }
    const std::vector<engine::Point>& getPoolCustomerLocation() const { return m_seats; }

    // The pool is dimmed while anyone is held over it. Both ignore the other pool's gender.
    void onCustomerAbove(_game_gender pool);
    void onCustomerLeave(_game_gender pool);
    bool isBright() const { return m_aboveCustomerCounter == 0; }

    // A bather for whom there is no seat is not shown.
    void addScenceSingleCustomer(_rich_customer_type kind);
    virtual void addScenceCustomer(const std::vector<_rich_customer_type>& kinds);
    std::size_t getBatherCount() const { return m_bathers.size(); }

    void playSprayAnimation(SPRAY_TYPE type);
    void playItemSpayAnimation(Model::ItemBase* item);
    void removeAllItem();
    void showCombo(int combo);

    // The bathers leave one by one: in triumph from a full pool, and in a panic from a spoilt one.
    void flushCustomerByFull();
    void flushCustomerByError();

    // Null when no placement has one.
    static BaseSceneAnimation* createErrorPoolAnimation();

protected:
    static constexpr int kPictureTag = 18;

    virtual engine::Point getComboPosition() const { return m_center; }

    // The lower, the farther in front.
    void addChildAndSetZorderByPosition(engine::Node* child);

private:
    void changeColor(bool bright);

    engine::Armature* getSpray();
    void playSpray(std::string_view movement);
    void recycleSpray(engine::Armature& spray);

    BathingCustomer* takeFirstBather();
    void removePoolCustomerInterval();
    void explodePoolCustomerInterval();
    void raiseErrorFlushDone() { errorFlushDoneEvent.fire(false); }

    engine::Point m_center;
    std::vector<engine::Point> m_seats = std::vector<engine::Point>(3);
    std::deque<BathingCustomer*> m_bathers; // in the order of their seats
    std::deque<engine::Armature*> m_idleSprays;
    int m_aboveCustomerCounter = 0;
};

} // namespace UI
