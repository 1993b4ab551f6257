/*
 * Runs the boss fight on top of the regular waves: each tick settles the boss's death or repeats
 * finished waves, lets the base class play them, then updates the darkness and the ice. Hits come
 * in between through solveCustomer and only lower m_hp; the next updateMS notices the death. Ice
 * phases run one at a time by the stage's elapsed time, and m_iceStarted is true only while
 * m_icePhase points at a real phase.
 */
#include "rules/stages/BossStage.h"

#include "korvlib/random/Random.h"

#include <utility>

namespace Model {

namespace {

void fireForEach(_IceBoundGender pools, Korvlib::Event<_game_gender>& event) {
    for (const _game_gender pool : {_game_gender::Man, _game_gender::Woman}) {
        if (holdsPool(pools, pool))
            event.fire(pool);
    }
}

} // namespace

BossStage::BossStage(Data::StageInfo info, std::vector<CustomerRegularWave> customerWaves,
                     std::vector<ItemWave> itemWaves, std::vector<IceBoundWave> icePhases,
                     std::optional<BossStageDarkData> darkness, int hitPoints)
    : RegularStage(info, std::move(customerWaves), std::move(itemWaves)), m_icePhases(std::move(icePhases)),
      m_darkness(darkness), m_hp(hitPoints), m_allHp(hitPoints) {}

BossStage::~BossStage() {
    // Ice that is still on gets its end event, so that no start goes unmatched.
    if (m_iceStarted)
        doIceBoundEnd(*currentIcePhase());
}

Data::_coin_numbers_ BossStage::getBossDrops() const {
    using Korvlib::Random;
    return {.small = Random::getValue(50, 60),
            .medium = Random::getValue(20, 26),
            .large = Random::getValue(1, 5) + 2 * getStageInfo().getStageIndex()};
}

void BossStage::updateMS(std::int32_t ms) {
    if (m_dead)
        return;
    // Setting m_dead before the base update lets checkStageOver end the stage in this same tick,
    // with no further wave.
    if (checkBossDead())
        raiseBossDead();
    else if (wavesAreDone())
        rewindWaves();

    RegularStage::updateMS(ms);
    updateDark(ms);
    updateIceBound();
}

void BossStage::raiseBossDead() {
    m_dead = true;
    clearCustomer();
    onDarkChangeCancle(false);
}

void BossStage::solveCustomer(_customer_type type) {
    if (m_hp <= 0)
        return;
    const int attack = BossStageHelper::getCustomerAtk(type);
    // This can go below 0: with 5 points left, a normal hit of 10 reports -5.
    m_hp -= attack;
    Data::BossHeartData hit{m_allHp, m_hp, attack, genderOf(type)};
    bossHurtEvent.fire(hit);
}

void BossStage::onGameOver(_GameFailedType cause) {
    RegularStage::onGameOver(cause);
    onDarkChangeCancle(false);
}

void BossStage::resurgence() {
    // The ice phases are timed by the elapsed time, so it restarts with them.
    setElapsed(0);
    if (m_darkness)
        m_darkness->reset();
    onDarkChangeCancle(false);
    rewindWaves();
    resurgenceIceBoundWave();
    RegularStage::resurgence();
}

void BossStage::updateDark(std::int32_t ms) {
    if (!m_darkness)
        return;
    switch (m_darkness->update(static_cast<float>(ms))) {
    case BossStageDarkData::Change::Up: darkLevelIncreaseEvent.fire(m_darkness->getLevel()); break;
    case BossStageDarkData::Change::Down: darkLevelDecreaseEvent.fire(m_darkness->getLevel()); break;
    case BossStageDarkData::Change::None: break;
    }
}

void BossStage::onDarkChangeCancle(bool) {
    if (!m_darkness)
        return;
    m_darkness->cancel();
    darkLevelDecreaseEvent.fire(0);
}

const IceBoundWave* BossStage::currentIcePhase() const {
    return m_icePhase < m_icePhases.size() ? &m_icePhases[m_icePhase] : nullptr;
}

void BossStage::updateIceBound() {
    const IceBoundWave* phase = currentIcePhase();
    if (!phase)
        return;
    // A phase from 10 to 20 starts at 10 and ends at the first tick past 20. One long tick may do
    // both, and the views still get both events.
    if (!m_iceStarted && getElapsed() >= phase->start)
        doIceBoundStart(*phase);
    if (m_iceStarted && getElapsed() > phase->end)
        changeToNextIceBoundWave();
}

void BossStage::onIceBoundKickOut(_game_gender pool) {
    const IceBoundWave* phase = currentIcePhase();
    if (!phase)
        return;
    m_kickedPools = withPool(m_kickedPools, pool);
    // The ice ends early once the pools kicked out add up to the phase's own.
    if (m_kickedPools == phase->pools)
        changeToNextIceBoundWave();
}

void BossStage::doIceBoundStart(const IceBoundWave& phase) {
    m_iceStarted = true;
    fireForEach(phase.pools, iceBoundStartEvent);
}

void BossStage::doIceBoundEnd(const IceBoundWave& phase) {
    fireForEach(phase.pools, iceBoundEndEvent);
}

void BossStage::changeToNextIceBoundWave() {
    // Taken before the end events, so that it counts from the phase that is ending, whatever a
    // listener does.
    const std::size_t next = m_icePhase + 1;
    doIceBoundEnd(*currentIcePhase());
    awaitIcePhase(next);
}

void BossStage::resurgenceIceBoundWave() {
    if (m_iceStarted)
        doIceBoundEnd(*currentIcePhase());
    awaitIcePhase(0);
}

void BossStage::awaitIcePhase(std::size_t index) {
    m_icePhase = index;
    m_iceStarted = false;
    m_kickedPools = _IceBoundGender::None;
}

} // namespace Model
