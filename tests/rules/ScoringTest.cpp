/*
 * Checks how served customers become score, combos and coins, and what a resurgence costs. Most
 * tests drive a fresh GameData and compare its totals with the events it raised, which a Heard
 * keeps in order if it is connected before the calls it is to record. Base values set through
 * getValues() have to be in place before the call that uses them. The first test takes the buffs
 * alone, without a game.
 */
#include "GameTest.h"

namespace test {

using Data::_cost_type;
using Data::_ResurgenceResult;
using Data::Cost;
using Data::GameData;
using Data::PairsIntValue;

TEST(Affectable, ModifiersApplyInTheOrderTheyCameAndLeaveWithTheirOwner) {
    Model::Affectable<int> value(100);
    Model::AdditionBuff plusFifty(50);
    {
        Model::MultiplyBuff twice(2);
        twice.affcetTo(value);
        plusFifty.affcetTo(value);
        // 100 * 2 + 50. With the addition first it would be 300.
        EXPECT_EQ(value.getValue(), 250);

        // Put on again, the doubling now stands behind the addition: (10 + 50) * 2 = 120, where
        // the old order would give 70.
        twice.removeAffectTo(value);
        twice.affcetTo(value);
        value.setBaseValue(10);
        EXPECT_EQ(value.getValue(), 120);
    }
    // The end of the scope destroyed `twice`, and its effect went with it: 10 + 50.
    EXPECT_EQ(value.getValue(), 60);
}

TEST(Scoring, ComboRatios) {
    GameData data;
    std::vector<int> ratios;
    while (ratios.size() < 30)
        ratios.push_back(data.calcComboRatio(kMan));
    // No time passes between the calls, so one combo grows throughout. The ratio is not the
    // combo's length: the fifth customer in a row already pays 6 times, while 8, 10 and 12 each
    // come twice.
    EXPECT_THAT(std::vector(ratios.begin(), ratios.begin() + 16),
                ElementsAre(1, 2, 3, 4, 6, 7, 8, 8, 9, 10, 10, 11, 12, 12, 13, 14));
    EXPECT_EQ(ratios[19], 16);
    EXPECT_EQ(ratios[29], 26);
}

TEST(Scoring, CoinsForAScore) {
    const std::pair<int, int> cases[] = {{0, 1},         {1000, 3},       {10'000, 30},   {50'000, 226},
                                         {100'000, 452}, {149'999, 513},  {200'000, 538}, {300'000, 571},
                                         {400'000, 591}, {1'000'000, 711}};
    for (const auto& [score, coins] : cases)
        EXPECT_EQ(GameData::calcCoin(score), coins) << score;
}

TEST(Scoring, AComboBreaksWithTheOtherGenderOrAfterTwoSeconds) {
    GameData data;
    const Heard points(data.scoreDeltaEvent);
    const Heard combos(data.comboEvent);
    const auto serveAfter = [&data](int ms, _customer_type type) {
        data.updateMS(ms);
        data.solveCustomer(type, genderOf(type));
    };

    // Exactly 2000 ms still continues the combo, 2001 ms ends it. The rich man pays 200 * 2, and
    // the trouble customer neither breaks the combo nor adds to it, so the next man pays 100 * 3.
    // A combo of one raises no combo event.
    serveAfter(0, _customer_type::NormalMan);
    serveAfter(2000, _customer_type::RichMan);
    serveAfter(0, _customer_type::Trouble);
    serveAfter(0, _customer_type::NormalMan);
    serveAfter(0, _customer_type::NormalWoman);
    serveAfter(2001, _customer_type::NormalWoman);

    EXPECT_THAT(points, ElementsAre(100, 400, 100, 300, 100, 100));
    EXPECT_THAT(combos, ElementsAre(Data::ComboValue{kMan, 2}, Data::ComboValue{kMan, 3}));
    EXPECT_EQ(data.getMaxCombo(), 3);
}

TEST(Scoring, AFullPoolPaysBeforeItsLastBatherAndEmpties) {
    GameData data;
    data.setFullPoolCount(2);
    const Heard jumps(data.skipScoreEvent);
    const Heard fullPools(data.fullPoolEvent);

    data.solveCustomer(_customer_type::NormalWoman, kWoman);
    data.solveCustomer(_customer_type::NormalWoman, kWoman);
    data.solveCustomer(_customer_type::NormalMan, kWoman);

    EXPECT_THAT(fullPools, ElementsAre(kWoman));
    // The jump starts from 100, the first woman's points alone, so the pool pays before the second
    // woman's own points are added.
    EXPECT_THAT(jumps, ElementsAre(PairsIntValue{100, 300}));
    EXPECT_EQ(data.getScore(), 500);
}

TEST(Scoring, TheScoreStopsAtZeroButTheDeltaDoesNot) {
    GameData data;
    const Heard deltas(data.scoreDeltaEvent);
    data.onPickBossCoin(Data::_coin_type_::Medium);
    data.incrSkipScore(-300);
    EXPECT_EQ(data.getScore(), 0);
    // Only 50 could be taken away, yet the event carries the whole -300: adding up the deltas does
    // not give the score.
    EXPECT_THAT(deltas, ElementsAre(50, -300));
}

TEST(Scoring, AdditionsLeaveTheHighScoreStartOut) {
    GameData data;
    data.getValues().highScoreStart.setBaseValue(40'000);
    data.getValues().scoreAdditionRate.setBaseValue(15);
    data.getValues().coinAdditionRate.setBaseValue(50);
    data.incrScore(10'000, true);
    EXPECT_EQ(data.getScore(), 51'500);
    // 40'000 + 10'000 * 1.15 is the score. The coins are the 226 for 50'000, without the score's
    // addition, plus half of the 30 that 10'000 alone would bring.
    EXPECT_EQ(data.getCoin(), 226 + 15);
}

using ResurgenceTest = GameTest;

TEST_F(ResurgenceTest, IsFreeThenCostsCoinsThenDiamondsThenIsOver) {
    GameData data;
    data.getValues().resurgenceFreeTimes.setBaseValue(1);
    const Heard results(data.resurgenceEvent);

    EXPECT_EQ(data.getResurgenceCost(), Data::kFreeCost);
    data.doResurgence(0, 0);

    data.doResurgence(0, 0);
    // Code 2 is heard as Refused and code 1 as Failed. Neither uses up the attempt: the cost stays
    // at 500 coins and the success below still counts.
    data.doResurgenceFailed(2);
    data.doResurgenceFailed(1);
    EXPECT_EQ(data.getResurgenceCost(), (Cost{_cost_type::Coin, 500}));
    data.doResurgenceSuccess(false);

    EXPECT_EQ(data.getResurgenceCost(), (Cost{_cost_type::Diamond, 10}));
    data.doResurgence(0, 0);
    data.doResurgenceSuccess(false);

    EXPECT_EQ(data.getResurgenceCost(), Data::kNoneCost);
    EXPECT_ANY_THROW(data.doResurgence(0, 0));
    // The free resurgence succeeds at once and sends no request, so the numbering begins with the
    // paid one.
    EXPECT_THAT(reports, ElementsAre("request 1", "coins 500 0", "request 2", "diamonds 10 1"));
    EXPECT_THAT(results, ElementsAre(_ResurgenceResult::Success, _ResurgenceResult::Refused, _ResurgenceResult::Failed,
                                     _ResurgenceResult::Success, _ResurgenceResult::Success));
}

} // namespace test
