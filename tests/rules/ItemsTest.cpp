/*
 * Plays items and buffs through a running game and checks when they begin, what they change and
 * when they end. A test starts a stage on the fixture, uses an item or serves the customer that
 * brings one, and lets time pass with tick, so durations are checked to the millisecond: an effect
 * of 4000 ms still holds after 4000 and is gone at 4001. The last two tests feed texts straight to
 * an ItemFactory of their own, without a game.
 */
#include "GameTest.h"
#include "rules/items/GameBuffs.h"
#include "rules/items/ItemFactory.h"
#include "support/Sandbox.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <utility>

namespace test {

using ItemsTest = GameTest;
using Status = Model::StageBase::_stage_status;
using Utils::ItemFactory;

TEST_F(ItemsTest, AnItemWaveReplacesTheSplashOfTheCustomerThatBringsIt) {
    // The ranges count from 0: 2-2 falls on the third customer served and 4-4 on the fifth. The
    // trouble-maker counts too, so the first item comes with the first woman.
    startWith("67, 17, 18, 18, 18", R"("items": [
        {"around_into_customers": "2-2", "possible_item_ids": [[0, 1]], "door_ids": [0]},
        {"around_into_customers": "4-4", "possible_item_ids": [[1, 1]], "door_ids": [0]}])");
    const Heard first(bather(1).servedEvent);
    const Heard second(bather(2).servedEvent);
    const Heard third(bather(3).servedDoubleEvent);
    const Heard points(data().scoreDeltaEvent);
    serve(floor[0]);
    serve(floor[0]);
    EXPECT_THAT(bubbles, IsEmpty());
    serve(floor[0]);

    // Neither a second click nor a late miss may take a running item away.
    bubbles.at(0)->clicked(0);
    bubbles.at(0)->clicked(0);
    bubbles.at(0)->missed(0);
    serve(floor[0]);
    serve(floor[0]);
    bubbles.at(1)->missed(0);
    tick(1);

    EXPECT_THAT(first, ElementsAre(kMan));
    EXPECT_THAT(second, IsEmpty());
    EXPECT_THAT(third, ElementsAre(kWoman));
    // A second woman in a row is worth 200 and a third 300, and the running double score makes
    // these 400 and 600.
    EXPECT_THAT(points, ElementsAre(100, 100, 100, 400, 600));
    // Item 1 is the candy, whose bubble was missed without a click, so it must not have started.
    EXPECT_FALSE(isStatus(Status::Happy));
}

TEST_F(ItemsTest, AnItemLastsItsDurationAndAdditionAndASecondOneStartsOver) {
    startWith("17");
    // This is added to the item's own 4000 ms, so a use lasts 5000.
    game->getDoubleScoreTime().setBaseValue(1000);
    const Heard started(game->getCurrentStage().itemEffectStartEvent);
    game->useItem(_item_id::DoubleScore);
    tick(4000);
    game->useItem(_item_id::DoubleScore);
    // The second use is announced as an item of its own. Its percentage counts up: 2500 of 5000 ms
    // make 50.
    const Heard percents(started.at(1)->livePercentEvent);

    // Without the fresh start only 1000 ms would be left here, and this tick would end the effect.
    tick(2500);
    tick(2500);
    EXPECT_THAT(percents, ElementsAre(50, 100));
    EXPECT_EQ(game->getScorePerCustomer().getValue(), 200);
    tick(1);
    EXPECT_EQ(game->getScorePerCustomer().getValue(), 100);
}

TEST_F(ItemsTest, CandyHoldsTheMoodAndGivesItBackFromItsStart) {
    startWith("17");
    tick(4900);
    game->useItem(_item_id::HappyCandy);
    tick(4000);
    EXPECT_EQ(bather(0).getMood(), Mood::Happy);
    tick(1);
    // The mad mood runs its whole 2000 ms again, and the millisecond that ended the candy is its
    // first: 1 + 1998 leaves him mad, one more makes him crazy. Had he kept his old place at 4900,
    // 100 ms would do.
    tick(1998);
    EXPECT_EQ(bather(0).getMood(), Mood::Mad);
    tick(1);
    EXPECT_EQ(bather(0).getMood(), Mood::Crazy);
}

TEST_F(ItemsTest, IceStopsEveryoneAndTheCandyEatenUnderIt) {
    startWith("17, 67");
    tick(3000);
    const Heard moods(bather(0).moodChangedEvent);
    const Heard statuses(dynamic_cast<Model::TroubleCustomer&>(*floor[1]).statusChangedEvent);
    const int clock = game->getCurrentStage().getElapsed();

    game->useItem(_item_id::HappyCandy);
    // This one tick ends the candy and also counts in full for the mood it gives back: the man
    // turns mad and, as mad lasts 2000 ms, crazy as well.
    tick(4001);
    game->useItem(_item_id::FrozenIce);
    game->useItem(_item_id::HappyCandy);
    tick(4000);
    // The stage's clock stands still under the ice, so only the 4001 ms before it count.
    EXPECT_EQ(game->getCurrentStage().getElapsed(), clock + 4001);
    tick(1);
    // The candy has not used up any time under the ice. The tick that ended the ice is its first,
    // so it holds through 1 + 3999 and ends on the next.
    tick(3999);
    EXPECT_TRUE(isStatus(Status::Happy));
    tick(1);

    EXPECT_THAT(moods, ElementsAre(Mood::Happy, Mood::Mad, Mood::Crazy, Mood::Frozen, Mood::Happy, Mood::Crazy));
    using Trouble = _trouble_customer_status;
    // The candy leaves the trouble-maker alone; the ice breaks the rush, which then goes on.
    EXPECT_THAT(statuses, ElementsAre(Trouble::Rush, Trouble::Frozen, Trouble::Rush));
}

TEST_F(ItemsTest, RunningEffectsCatchThoseWhoEnter) {
    start(kRegular, R"("waves": [{"top_door": [17, 18]}])");
    // Both items are in use before the first wave arrives, so the customers meet them on entering.
    game->useItem(_item_id::WomanDoorPlate);
    game->useItem(_item_id::HappyCandy);
    tick(1);
    const Heard man(bather(0).goToPoolEvent);
    const Heard woman(bather(1).goToPoolEvent);
    const Heard cancels(bather(1).cancelGoToPoolEvent);
    letIn();
    EXPECT_EQ(bather(0).getMood(), Mood::Happy);
    EXPECT_THAT(man, IsEmpty());
    EXPECT_THAT(woman, ElementsAre(kWoman));
    // With the 1 ms that brought the wave this makes 4001, one past the plate's 4000, and the
    // woman's way to the pool is called off.
    tick(4000);
    EXPECT_THAT(cancels, ElementsAre(true));
}

TEST_F(ItemsTest, ATransformDoorReplacesTheOtherAndChangesEveryone) {
    start(kRegular, R"("waves": [{"top_door": [67, 34, 18]}])");
    game->useItem(_item_id::WomanTransformDoor);
    game->useItem(_item_id::ManTransformDoor);
    tick(1);
    // The door used last wins, so all three come in as men: the trouble-maker becomes a plain man,
    // while 34 stays rich.
    EXPECT_EQ(bather(0).getType(), _customer_type::NormalMan);
    EXPECT_EQ(bather(1).getType(), _customer_type::RichMan);
    EXPECT_EQ(bather(2).getType(), _customer_type::NormalMan);
}

TEST_F(ItemsTest, DucksStayDucksAndHoldTheWavesBack) {
    start(kRegular, R"("waves": [{"top_door": [17, 67]}, {"delay": 100, "top_door": [18]}])");
    tick(1);
    letIn();
    game->useItem(_item_id::DuckTransform);
    // The second wave's delay of 100 does not run during these 4000 ms. The next 100 fill the
    // delay without passing it, so the wave comes on the millisecond after.
    tick(4000);
    tick(100);
    EXPECT_EQ(floor.size(), 2u);
    tick(1);
    EXPECT_EQ(floor.size(), 3u);
    // The effect is over by now, yet neither customer turns back.
    EXPECT_EQ(bather(0).getMood(), Mood::Duck);
    EXPECT_EQ(dynamic_cast<Model::TroubleCustomer&>(*floor[1]).getStatus(), _trouble_customer_status::Duck);
}

TEST_F(ItemsTest, AHeartIsRestoredOnlyWhenOneIsMissing) {
    startWith("67");
    game->getHeartLimit().setBaseValue(5);
    const Heard hearts(data().heartChangedEvent);
    const Heard ended(game->getCurrentStage().itemEffectEndEvent);
    // A trouble-maker in the wrong pool costs a heart, not the game, while hearts are left: 5
    // becomes 4.
    dropInWrongPool(floor[0]);
    game->useItem(_item_id::RestoreHP);
    // No heart is missing by now, so this use changes nothing, but it still ends like the first,
    // which makes two ends.
    game->useItem(_item_id::RestoreHP);
    tick(0);
    tick(1);
    EXPECT_THAT(hearts, ElementsAre(4, 5));
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_EQ(data().getStar(), 3);
}

TEST_F(ItemsTest, ABuffReplacesItsOtherLevelsAndOutlastsAResurgence) {
    startWith("17, 67, 18");
    game->useBuff(ItemFactory::createGameBuff(_item_id::HighScoreStart_Lv2));
    game->useBuff(ItemFactory::createGameBuff(_item_id::MistakeShield_Lv3));
    // Level 2 takes the place of level 3 rather than adding to it: two mistakes are forgiven and
    // the third ends the game.
    game->useBuff(ItemFactory::createGameBuff(_item_id::MistakeShield_Lv2));
    tick(1);

    dropInWrongPool(floor[0]);
    dropInWrongPool(floor[0]);
    EXPECT_THAT(failures, IsEmpty());
    dropInWrongPool(floor[0]);
    EXPECT_THAT(failures, ElementsAre(_GameFailedType::WrongInManPool));

    data().doResurgenceSuccess(false);
    // Nobody has been served, so these points are those of the high start, still there after the
    // resurgence.
    EXPECT_EQ(data().getScore(), 20'000);
}

TEST_F(ItemsTest, AnItemLeftOnTheStagesListIsEndedOnceByTheStageAndOnceByTheGame) {
    startWith("17");
    // With 604 s to run, the item outlasts the 120 s that the game may take and is still running
    // when the stage is won.
    game->getDoubleScoreTime().setBaseValue(600'000);
    const Heard started(game->getCurrentStage().itemEffectStartEvent);
    game->useItem(_item_id::DoubleScore);
    ASSERT_EQ(started.size(), 1u);

    // With the stage no longer told of the end, nothing takes the item off its list. So it is ended twice: once by the
    // stage and once by the game, which has not heard of the first.
    Model::ItemBase& item = *started.front();
    item.effectEndEvent.disconnect(&game->getCurrentStage());
    // The handler stays connected after the test body, until the game goes with the fixture, so it
    // shares the counter; a reference to a local would dangle by then.
    const auto ends = std::make_shared<int>(0);
    item.effectEndEvent.connect(this, [ends](Model::ItemBase*) {
        // An item that stays on the list could be ended for ever; the throw turns such a loop into
        // a failure instead of a hang.
        if (++*ends == 3)
            throw std::logic_error("ended again and again");
    });
    play(100, 120'000);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(*ends, 2);
}

TEST_F(ItemsTest, OnlyConfiguredStageItemsCanBeUsed) {
    startWith("17");
    reports.clear();
    for (const _item_id id : {_item_id::TimeMachine, _item_id::LuckyBag}) {
        EXPECT_FALSE(game->canUseItem(id));
        // useItem turns these away by itself: the one report at the end is that of the ice.
        game->useItem(id);
    }
    game->useItem(_item_id::FrozenIce);
    EXPECT_THAT(reports, ElementsAre("item 6"));
}

TEST(ItemFactory, ATextReplacesWhatItNamesAndSkipsWhatIsMalformed) {
    ItemFactory factory;
    // A copy, so that it keeps the old price whatever the texts do to the factory's own item.
    const Data::ItemData doubleScore = *factory.getItem(_item_id::DoubleScore);
    for (const std::string_view text : {"", "[]", R"({"Config": []})"})
        EXPECT_FALSE(factory.initItemConf(text)) << text;
    // Read as a list of nothing, the number would say nothing of what is wrong.
    test::expectError("the item configuration: Config is 3, not a list; the configuration is left out");
    EXPECT_FALSE(factory.initItemConf(R"({"Config": 3})"));

    // An item given twice would have the shop show one of the two prices.
    for (const auto& [entry, said] : {std::pair{"7", "Config[0].ItemId is missing"},
                                      {R"({"Coin": 1})", "Config[0].ItemId is missing"},
                                      {R"({"ItemId": "0"})", R"(Config[0].ItemId is "0", not a number)"},
                                      {R"({"ItemId": 30})", "Config[0].ItemId is 30, outside 0 to 29"},
                                      {R"({"ItemId": 2, "Coin": 9, "Diamond": 0, "DurationTime": 8000},
              {"ItemId": 2, "Coin": 0, "Diamond": 3, "DurationTime": 8000})",
                                       "Config[1].ItemId is 2, as Config[0].ItemId is"}}) {
        test::expectError(fmt::format("the item configuration: {}; the entry is left out", said));
        // The entry is pasted between the brackets as it stands, which lets the last case put two
        // entries into the list.
        factory.initItemConf(fmt::format(R"({{"Config": [{}]}})", entry));
    }
    // The file is told in one line, however many of its entries are left out.
    test::expectError("the item configuration: Config[0].ItemId is missing; the entry is left out, and 4 more like it");
    // Five of these six entries are left out: the first is described and the other 4 are counted.
    const std::size_t before = test::errorsLogged().size();
    EXPECT_TRUE(factory.initItemConf(R"({"Config": [7, {"Coin": 1}, {"ItemId": "0"}, {"ItemId": 30},
        {"ItemId": 1, "Coin": 9, "Diamond": 0, "DurationTime": 8000},
        {"ItemId": 1, "Coin": 0, "Diamond": 3, "DurationTime": 8000}]})"));
    EXPECT_EQ(test::errorsLogged().size(), before + 1);
    // Of the two entries for item 1 the first stands: 9 coins, not 0.
    EXPECT_EQ(factory.getItem(_item_id::HappyCandy)->m_costCoin, 9);
    EXPECT_EQ(factory.getItem(_item_id::DoubleScore)->m_costCoin, doubleScore.m_costCoin);
    EXPECT_EQ(factory.getItem(_item_id{30}), nullptr);
}

// A price is multiplied by the shop's discount: one that is no whole number, one that would overflow, or one below 0
// leaves the item as it was, and is named with its place in the file, rather than showing the item as free.
TEST(ItemFactory, AnItemWithAPriceOrDurationThatCannotBeUsedIsLeftAsItWas) {
    ItemFactory factory;
    const Data::ItemData before = *factory.getItem(_item_id::DoubleScore);
    for (const auto& [value, said] : {std::pair{R"("Coin": -1)", "Config[0].Coin is -1, outside 0 to 10000000"},
                                      {R"("Coin": "300")", R"(Config[0].Coin is "300", not a number)"},
                                      {R"("Coin": [30, 3300])", "Config[0].Coin is [30,3300], not a number"},
                                      {R"("Coin": 1e30)", "Config[0].Coin is 1e30, outside"},
                                      {R"("Coin": 0.5)", "Config[0].Coin is 0.5, not a whole number"},
                                      {R"("Diamond": 2147483647)", "Config[0].Diamond is 2147483647"},
                                      {R"("Diamond": null)", "Config[0].Diamond is null, not a number"},
                                      {R"("DurationTime": -1)", "Config[0].DurationTime is -1"},
                                      {R"("DurationTime": 2147483647)", "Config[0].DurationTime is 2147483647"}}) {
        SCOPED_TRACE(value);
        // The path handed to initItemConf opens the message in place of the general words seen in
        // the test above.
        test::expectError(std::string("conf/item/item.conf: ") + said);
        // The other members are good and set to 1, so an entry taken over in part would show: with
        // a bad Coin, the diamonds and the duration would read 1.
        const std::string entry = fmt::format(R"({{"Config": [{{"ItemId": 0, {}, "Coin": 1, "Diamond": 1,
            "DurationTime": 1}}]}})",
                                              value);
        // The first of a repeated member is the one read.
        EXPECT_TRUE(factory.initItemConf(entry, "conf/item/item.conf"));
        EXPECT_EQ(factory.getItem(_item_id::DoubleScore)->m_costCoin, before.m_costCoin);
        EXPECT_EQ(factory.getItem(_item_id::DoubleScore)->m_costDiamond, before.m_costDiamond);
        EXPECT_EQ(factory.getItem(_item_id::DoubleScore)->m_duration, before.m_duration);
    }
}

} // namespace test
