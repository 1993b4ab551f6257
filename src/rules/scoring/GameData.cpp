/*
 * Turns customers' outcomes into score, combo, pool counts, shield use and lost hearts, and
 * carries out resurgences. solveCustomer picks a handler by kind: bathers go through the pool
 * counts and the combo, trouble-makers touch only score, shield and hearts. Score changes end in
 * incrScore, which keeps m_score at 0 or more. A paid resurgence changes nothing in doResurgence;
 * the state moves in doResurgenceSuccess. updateMS has to be called for a combo to lapse.
 */
#include "rules/scoring/GameData.h"

#include "korvlib/errors/ErrorHook.h"
#include "rules/GameServices.h"

#include <algorithm>
#include <cmath>

namespace Data {

namespace {

constexpr std::int32_t kComboWindowMs = 2000;
constexpr int kRichFactor = 2;
constexpr int kPointsPerBather = 100; // of the full-pool bonus and of the wrong-pool penalty
constexpr int kMostStars = 3;

constexpr int kSmallCoinPoints = 20;
constexpr int kMediumCoinPoints = 50;
constexpr int kLargeCoinPoints = 100;

// The paid resurgences of a game, in this order.
constexpr int kCoinResurgences = 1;
constexpr int kDiamondResurgences = 1;

constexpr int kRefusedErrorCode = 2;

// Dividing by 100.0 keeps the part below a hundred: 10 % of 250 is 25, where whole division would
// give 20. The result is cut towards zero.
int percentOf(int amount, int percent) {
    return static_cast<int>(amount / 100.0 * percent);
}

// Climbs fast over the first steps, then by 5 % a step.
int comboRatio(int combo) {
    // The ramp is 0 for a combo of 1, which gives a factor of 1. A combo of 2 gives 1.1025 * 6 *
    // 0.197 + 1 = 2.3, cut to 2, and a combo of 6 gives 7.
    const float rampUp = std::tanh(static_cast<float>(combo - 1) / 5.0f);
    return static_cast<int>(std::pow(1.05, combo) * 6 * rampUp + 1);
}

} // namespace

// An S-curve up to 150000 points, then three ever flatter lines.
int GameData::calcCoin(int score) {
    const auto line = [score](int fromScore, int fromCoins, double pointsPerCoin) {
        return static_cast<int>(std::lround((score - fromScore) / pointsPerCoin)) + fromCoins;
    };
    // The pieces meet at their ends: 150000 points give 513 coins by the curve too, 50000 more at
    // 2000 a coin give 538, and 100000 more at 3000 give 571. A changed slope moves the starts
    // above it.
    if (score > 300'000)
        return line(300'000, 571, 5000);
    if (score > 200'000)
        return line(200'000, 538, 3000);
    if (score >= 150'000)
        return line(150'000, 513, 2000);
    return static_cast<int>(std::lround(std::tanh(score * 0.002 / 100 - 1 - 0.002) * 296.5 + 226.8));
}

int GameData::getScoreOriginal() const {
    return m_score + m_values.highScoreStart.getValue();
}

// The rate applies to the points earned in this game, not to highScoreStart.
int GameData::getScoreAddition() const {
    return percentOf(m_score, m_values.scoreAdditionRate.getValue());
}

int GameData::getCoinAddition() const {
    return percentOf(calcCoin(m_score), m_values.coinAdditionRate.getValue());
}

int GameData::getStar() const {
    return std::min(getHeart(), kMostStars);
}

void GameData::updateMS(std::int32_t ms) {
    if (m_combo <= 0)
        return;
    m_comboTimer = Model::advanced(m_comboTimer, ms);
    if (m_comboTimer > kComboWindowMs) {
        m_comboTimer = 0;
        m_combo = 0;
        // With None here, the next bather starts a new combo whatever its gender.
        m_comboGender = _game_gender::None;
    }
}

void GameData::incrScore(int delta, bool announce) {
    m_score = std::max(m_score + delta, 0);
    if (announce)
        scoreEvent.fire(getScoreOriginal());
    scoreDeltaEvent.fire(delta);
}

void GameData::incrSkipScore(int delta) {
    // These are full totals, so with an addition rate of 10 a bonus of 2000 shows as 2200. A
    // penalty on an m_score of 0 changes nothing and fires nothing.
    const int before = getScore();
    incrScore(delta, false);
    PairsIntValue change{before, getScore()};
    if (change.after != change.before)
        skipScoreEvent.fire(change);
}

void GameData::solveCustomer(_customer_type type, _game_gender pool) {
    const _game_gender gender = genderOf(type);
    switch (kindOf(type)) {
    case CustomerKind::Normal: solveNormalCustomer(gender, pool); break;
    case CustomerKind::Rich: solveRichCustomer(gender, pool); break;
    case CustomerKind::Trouble: solveTroubleCustomer(gender, pool); break;
    case CustomerKind::BonusTrouble: solveBonusCustomer(gender, pool); break;
    }
}

void GameData::solveNormalCustomer(_game_gender gender, _game_gender pool) {
    solveBather(gender, pool, m_values.scorePerCustomer.getValue());
}

void GameData::solveRichCustomer(_game_gender gender, _game_gender pool) {
    solveBather(gender, pool, m_values.scorePerCustomer.getValue() * kRichFactor);
}

void GameData::solveBather(_game_gender gender, _game_gender pool, int points) {
    if (pool == gender) {
        // The pool is counted first, so a full-pool bonus lands before the bather's own points.
        incPoolCustomer(pool);
        incrScore(points * calcComboRatio(gender), true);
    } else if (!checkMistakeShield()) {
        errorPool(pool);
    }
}

void GameData::solveTroubleCustomer(_game_gender gender, _game_gender pool) {
    if (pool == gender)
        incrScore(m_values.scorePerCustomer.getValue(), true);
    else if (!checkMistakeShield())
        decrHeart();
}

void GameData::solveBonusCustomer(_game_gender gender, _game_gender pool) {
    if (pool == gender)
        incrScore(m_values.scorePerCustomer.getValue(), true);
}

void GameData::onPickBossCoin(_coin_type_ coin) {
    switch (coin) {
    case _coin_type_::Large: incrScore(kLargeCoinPoints, true); break;
    case _coin_type_::Medium: incrScore(kMediumCoinPoints, true); break;
    default: incrScore(kSmallCoinPoints, true); break;
    }
}

int GameData::calcComboRatio(_game_gender gender) {
    m_comboTimer = 0;
    // The first bather of a run fires no event and leaves m_maxCombo alone; both begin with the
    // second.
    if (gender != m_comboGender) {
        m_combo = 1;
        m_comboGender = gender;
        return 1;
    }
    const int combo = ++m_combo;
    m_maxCombo = std::max(m_maxCombo, combo);
    comboEvent.fire(ComboValue{gender, combo});
    return comboRatio(combo);
}

void GameData::incPoolCustomer(_game_gender pool) {
    // bathersIn takes whatever is not Man for Woman, so a value without a pool must stop here.
    if (!hasPool(pool))
        return;
    int& bathers = bathersIn(pool);
    ++bathers;
    // With the default of 20, the twentieth bather brings 20 * 100 = 2000 points and empties the
    // count.
    if (m_fullPoolCount > 0 && bathers >= m_fullPoolCount) {
        incrSkipScore(m_fullPoolCount * kPointsPerBather);
        fullPoolEvent.fire(pool);
        bathers = 0;
    }
}

// The event ends the game, so the penalty lands after the game over has been handled.
void GameData::errorPool(_game_gender pool) {
    if (!hasPool(pool))
        return;
    errorPoolEvent.fire(pool);
    if (const int bathers = bathersIn(pool); bathers > 0)
        incrSkipScore(-bathers * kPointsPerBather);
}

// Asking uses up a charge, so call this only for a mistake that has happened. True means that the
// shield took it.
bool GameData::checkMistakeShield() {
    if (m_values.mistakeShield.getValue() <= 0)
        return false;
    m_values.mistakeShield.addToBaseValue(-1);
    mistakeShieldEvent.fire(true);
    return true;
}

void GameData::decrHeart() {
    m_values.heartLost.addToBaseValue(1);
    raiseHeartChanged();
}

// Free resurgences lower resurgenceFreeTimes and are left out of m_resurgencesUsed, or each would
// count twice. One free time gives 3 chances, then 2, 1 and 0.
int GameData::getResurgenceRemainTimes() const {
    return m_values.resurgenceFreeTimes.getValue() + kCoinResurgences + kDiamondResurgences - m_resurgencesUsed;
}

Cost GameData::getResurgenceCost() const {
    if (getResurgenceRemainTimes() <= 0)
        return kNoneCost;

    const auto cost = [](_cost_type type, int amount) { return Cost{type, static_cast<std::uint32_t>(amount)}; };
    const int freeTimes = m_values.resurgenceFreeTimes.getValue();
    if (freeTimes > 0)
        return cost(_cost_type::Free, freeTimes);
    if (m_resurgencesUsed < kCoinResurgences)
        return cost(_cost_type::Coin, m_values.resurgenceCoinBaseCost.getValue() * (m_resurgencesUsed + 1));
    // After the one coin resurgence this is 1 - 1 - 0 + 1 = 1, so the price is the base cost.
    const int diamondTimes = m_resurgencesUsed - kCoinResurgences - freeTimes + 1;
    return cost(_cost_type::Diamond, m_values.resurgenceDiamondBaseCost.getValue() * diamondTimes);
}

void GameData::doResurgence(int first, int second) {
    kv::check(getResurgenceRemainTimes() > 0, "GameData::doResurgence called while has no chance");

    if (m_values.resurgenceFreeTimes.getValue() > 0) {
        m_values.resurgenceFreeTimes.addToBaseValue(-1);
        resurgence(false);
    } else {
        Model::GameServices::shared().requestResurgence(*this, m_resurgencesUsed + 1, first, second);
    }
}

void GameData::doResurgenceSuccess(bool) {
    // The cost depends on m_resurgencesUsed, so it is read before resurgence counts up; read
    // after, the first paid one would be charged in diamonds.
    const Cost cost = getResurgenceCost();
    const int amount = static_cast<int>(cost.amount);
    if (cost.type == _cost_type::Coin)
        Model::GameServices::shared().loseCoinResurgence(amount, m_resurgencesUsed);
    else if (cost.type == _cost_type::Diamond)
        Model::GameServices::shared().loseDiamondResurgence(amount, m_resurgencesUsed);
    resurgence(true);
}

void GameData::doResurgenceFailed(int errorCode) {
    resurgenceEvent.fire(errorCode == kRefusedErrorCode ? _ResurgenceResult::Refused : _ResurgenceResult::Failed);
}

void GameData::resurgence(bool counted) {
    if (counted)
        ++m_resurgencesUsed;
    // The hearts are restored before the events, so that listeners read the new state.
    m_values.heartLost.setBaseValue(0);
    m_combo = 0;
    m_comboTimer = 0;
    raiseHeartChanged();
    resurgenceEvent.fire(_ResurgenceResult::Success);
}

} // namespace Data
