// The scoring state of one game: score, combo, the bathers in each pool, hearts, shield and resurgences. The running
// game owns it and routes every customer's outcome into it; the screens read it and follow its events. Nothing is
// saved.
#pragma once

#include "data/Cost.h"
#include "data/GameTypes.h"
#include "korvlib/events/Event.h"
#include "rules/Schedulable.h"
#include "rules/scoring/GameValues.h"

namespace Data {

class GameData : public Model::ISchedulable, public Korvlib::EventTarget {
public:
    static constexpr int kDefaultFullPoolCount = 20;

    Korvlib::Event<int> scoreDeltaEvent; // the change as asked for, even when the total stopped at 0
    Korvlib::Event<int> scoreEvent;      // getScoreOriginal()
    Korvlib::Event<ComboValue> comboEvent;
    Korvlib::Event<int> heartChangedEvent;
    Korvlib::Event<_ResurgenceResult> resurgenceEvent;
    Korvlib::Event<bool> mistakeShieldEvent;
    Korvlib::Event<_game_gender> fullPoolEvent;
    Korvlib::Event<_game_gender> errorPoolEvent;
    Korvlib::Event<PairsIntValue&> skipScoreEvent; // getScore() around a full-pool bonus or a wrong-pool penalty

    static int calcCoin(int score);

    GameValues& getValues() { return m_values; }

    int getScoreOriginal() const;
    int getScoreAddition() const;
    int getScore() const { return getScoreOriginal() + getScoreAddition(); }

    int getCoinOriginal() const { return calcCoin(getScoreOriginal()); }
    int getCoinAddition() const;
    int getCoin() const { return getCoinOriginal() + getCoinAddition(); }

    int getHeartMax() const { return m_values.heartLimit.getValue(); }
    int getHeart() const { return getHeartMax() - m_values.heartLost.getValue(); }
    int getStar() const;
    int getMaxCombo() const { return m_maxCombo; }

    // With 0 or less, pools never fill.
    void setFullPoolCount(int count) { m_fullPoolCount = count; }

    void updateMS(std::int32_t ms) override;

    void incrScore(int delta, bool announce);
    void incrSkipScore(int delta);

    // A customer has been dealt with: rightly when `pool` is its own gender, which for a trouble-maker means a tap.
    void solveCustomer(_customer_type type, _game_gender pool);
    void onPickBossCoin(_coin_type_ coin);

    // Counts one more step of the combo, or starts a new one, and gives the factor that the step scores with.
    int calcComboRatio(_game_gender gender);

    void raiseHeartChanged() { heartChangedEvent.fire(getHeart()); }

    int getResurgenceRemainTimes() const;
    Cost getResurgenceCost() const;

    // A free resurgence happens at once, and a paid one when the server, which is given the two numbers, has agreed.
    // With no chance left this is an assertion failure.
    void doResurgence(int first, int second);
    void doResurgenceSuccess(bool);
    void doResurgenceFailed(int errorCode);

private:
    void solveNormalCustomer(_game_gender gender, _game_gender pool);
    void solveRichCustomer(_game_gender gender, _game_gender pool);
    void solveBather(_game_gender gender, _game_gender pool, int points);
    void solveTroubleCustomer(_game_gender gender, _game_gender pool);
    void solveBonusCustomer(_game_gender gender, _game_gender pool);

    int& bathersIn(_game_gender pool) { return pool == _game_gender::Man ? m_menBathing : m_womenBathing; }
    void incPoolCustomer(_game_gender pool);
    void errorPool(_game_gender pool);

    bool checkMistakeShield();
    void decrHeart();
    void resurgence(bool counted);

    GameValues m_values;
    int m_score = 0;

    int m_combo = 0;
    int m_maxCombo = 0;
    _game_gender m_comboGender = _game_gender::None;
    std::int32_t m_comboTimer = 0;

    int m_resurgencesUsed = 0;

    int m_menBathing = 0;
    int m_womenBathing = 0;
    int m_fullPoolCount = kDefaultFullPoolCount;
};

} // namespace Data
