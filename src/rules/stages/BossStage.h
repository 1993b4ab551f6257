// The fourth stage of a round. Every customer dealt with hits the boss, and the waves repeat until it falls; it fights
// back by icing the pools and by putting out the light. A boss that was given no hit points cannot be beaten.
#pragma once

#include "rules/stages/RegularStage.h"
#include "rules/waves/BossStageDarkData.h"

#include <optional>

namespace Model {

struct BossStageHelper {
    // How far a customer in the right pool lowers the boss's hit points; a rich one hits harder.
    static constexpr int kNormalCustomerAtk = 10;
    static constexpr int kRichCustomerAtk = 15;

    static constexpr int getCustomerAtk(_customer_type type) {
        return kindOf(type) == CustomerKind::Normal ? kNormalCustomerAtk : kRichCustomerAtk;
    }
};

class BossStage : public RegularStage {
public:
    Korvlib::Event<int> darkLevelDecreaseEvent;
    Korvlib::Event<int> darkLevelIncreaseEvent;
    Korvlib::Event<_game_gender> iceBoundStartEvent;
    Korvlib::Event<_game_gender> iceBoundEndEvent;
    Korvlib::Event<Data::BossHeartData&> bossHurtEvent;

    BossStage(Data::StageInfo info, std::vector<CustomerRegularWave> customerWaves, std::vector<ItemWave> itemWaves,
              std::vector<IceBoundWave> icePhases, std::optional<BossStageDarkData> darkness, int hitPoints);
    ~BossStage() override;

    int getBossAllHp() const { return m_allHp; }
    bool haveDarkData() const { return m_darkness.has_value(); }

    // The coins of the boss's chest, drawn anew by each call.
    Data::_coin_numbers_ getBossDrops() const;

    void updateMS(std::int32_t ms) override;
    void onGameOver(_GameFailedType cause) override;

    // The waves, the ice and the darkness start over. The boss keeps its wounds.
    void resurgence() override;

    void IncrBonus(int) override {}

    // A hit.
    void solveCustomer(_customer_type type);

    // Slots for the views.
    void onIceBoundKickOut(_game_gender pool);
    void onDarkChangeCancle(bool);
    void onUiDisposalFinish(bool) { raiseStageOverEvent(); }

private:
    bool checkStageOver() override { return m_dead; }
    bool updateCustomer(std::int32_t waveClock) override { return !m_dead && RegularStage::updateCustomer(waveClock); }

    bool checkBossDead() const { return m_allHp > 0 && m_hp <= 0; }
    void raiseBossDead();

    void updateDark(std::int32_t ms);

    // Null after the last phase.
    const IceBoundWave* currentIcePhase() const;
    void updateIceBound();
    void doIceBoundStart(const IceBoundWave& phase);
    void doIceBoundEnd(const IceBoundWave& phase);
    void changeToNextIceBoundWave();
    void resurgenceIceBoundWave();
    void awaitIcePhase(std::size_t index);

    std::vector<IceBoundWave> m_icePhases;
    std::size_t m_icePhase = 0;
    bool m_iceStarted = false;
    _IceBoundGender m_kickedPools = _IceBoundGender::None;

    std::optional<BossStageDarkData> m_darkness;

    int m_hp;
    int m_allHp;
    bool m_dead = false;
};

} // namespace Model
