/*
 * Checks the exact wording and order of the analytics reports sent for game events. A scripted
 * Java side collects the calls as text, and each test triggers events and then takes the reports
 * gathered so far. Balances in the reports come from the shared player data, which the fixture
 * sets beforehand; prices come from a pet table and an item configuration that the tests supply.
 */
#include "platform/analytics/LogHelper.h"

#include "data/PetRecords.h"
#include "player/GlobalData.h"
#include "rules/items/ItemFactory.h"
#include "support_platform/ScriptedJava.h"

#include <gmock/gmock.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace Controller {
// Exists for its type name. With the Itanium ABI this is "N10Controller11SampleSceneE", from which
// the report must keep "SampleScene".
class SampleScene {};
} // namespace Controller

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using L = Utils::LogHelper;

class LogHelperTest : public testing::Test {
protected:
    // Two different balances, so that a report quoting the wrong currency shows up.
    LogHelperTest() {
        player.setCoin(500);
        player.setDiamond(30);
    }

    test::ScriptedJava phone;
    Data::GlobalData& player = Data::GlobalData::sharedGlobalData();
};

TEST_F(LogHelperTest, WordsEachEvent) {
    constexpr auto kIce = _item_id::FrozenIce;
    constexpr auto kCake = _pet_food_id::Cake;
    // Lambdas without captures convert to plain function pointers, which keeps each case to a call
    // and its reports. An empty list means that the event must be dropped, as with a null order or
    // event name. Amounts are passed on as given, even -1, and the balance quoted is the current
    // one: losing 100 still reports 500. Stage numbers count from 0, so 11 is "Stage12" and 12 is
    // past the last named stage.
    const struct {
        void (*event)();
        std::vector<std::string> reports;
    } cases[] = {
        {[] { L::payStart(6, "ostra"); }, {"DCVirtualCurrency::onCharge(ostra, 6, CNY, kavlo_sdk)"}},
        {[] { L::payStart(6, nullptr); }, {}},
        {[] { L::gainCoinGame(-1); }, {"DCCoin::gain(Game, -1, 500, Coin)"}},
        {[] { L::gainDiamondDailySignIn(2); }, {"DCCoin::gain(DailySignIn, 2, 30, Diamond)"}},
        {[] { L::loseCoinResurgence(100, 3); }, {"DCCoin::lost(Resurgence x3, 100, 500, Coin)"}},
        {[] { L::loseDiamondPetLottery(9); }, {"DCCoin::lost(PetLottery, 9, 30, Diamond)"}},
        {[] { L::loseDiamondPetLevelUp(5, _pet_id::Mimi, 4); }, {"DCCoin::lost(Mimi upgrade to 4, 5, 30, Diamond)"}},
        {[] { L::loseCoinPetFoodFriend(8, kCake); }, {"DCCoin::lost(FeedFriendPet_Cake, 8, 500, Coin)"}},
        {[] { L::loseDiamondPetFoodMine(1, kCake); }, {"DCCoin::lost(FeedMyPet_Cake, 1, 30, Diamond)"}},
        {[] { L::gainItemMail(kIce, 2); }, {"DCItem::get(FrozenIce, ITEM, 2, Mail)"}},
        {[] { L::useBarItem(kIce); }, {"DCItem::consume(FrozenIce, ITEM, 1, Use item from bar)"}},
        {[] { L::usePopItem(kIce); },
         {"DCItem::get(FrozenIce, ITEM, 1, Pop from pool)",
          "DCItem::consume(FrozenIce, ITEM, 1, Use item pop from pool)"}},
        {[] { L::stageStart(0); }, {"DCLevels::begin(0, Stage01)"}},
        {[] { L::stageComplete(11); }, {"DCLevels::complete(Stage12)"}},
        {[] { L::stageFailedByExplode(12); }, {"DCLevels::fail(Unkown Stage, Explode)"}},
        {[] { L::onEvent("skip_story"); }, {"DCEvent::onEvent(skip_story)"}},
        {[] { L::onEvent(nullptr, "label"); }, {}},
        {[] { L::buttonEvent("start"); }, {"DCEvent::onEvent(buttonEvent, start)"}},
        {[] { L::replaceFromScene(typeid(Controller::SampleScene).name(), "9MainScene"); },
         {"DCEvent::onEvent(SampleScene, 9MainScene)"}},
    };
    for (const auto& [event, reports] : cases) {
        event();
        // Taking the reports must also clear them, since each case is compared with its own
        // reports alone.
        EXPECT_EQ(phone.takeReports(), reports);
    }
}

TEST_F(LogHelperTest, ALoginTellsWhoAndHowRich) {
    // Larger than the highest signed 32-bit value, 2147483647, so an id squeezed into one would be
    // reported as a negative number.
    player.setUid(4'000'000'000);
    player.setSocialId(1, 2);
    L::login();
    EXPECT_THAT(phone.takeReports(), ElementsAre("DCAccount::login(4000000000)", "DCAccount::setAccountType(1)",
                                                 "DCCoin::setCoinNum(500, Coin)", "DCCoin::setCoinNum(30, Diamond)"));
}

TEST_F(LogHelperTest, APetCostsCoinsUnlessItHasADiamondPrice) {
    // A diamond price of -1 means that there is none: Ben costs 8 diamonds, Lion falls back to 70
    // coins.
    L::setPetTable([](_pet_id pet) { return Data::PetItem{.coin = 70, .diamond = pet == _pet_id::Ben ? 8 : -1}; });
    L::buyPet(_pet_id::Ben);
    L::buyPet(_pet_id::Lion);
    EXPECT_THAT(phone.takeReports(),
                ElementsAre("DCCoin::lost(Ben, 8, 30, Diamond)", "DCCoin::lost(Lion, 70, 500, Coin)"));
}

TEST_F(LogHelperTest, AnItemIsBoughtAtItsConfiguredPrice) {
    // For items it is 0 that stands for no diamond price. The first item therefore costs 40 coins,
    // while the second costs 3 diamonds although it has a coin price of 9 as well. Each purchase
    // gives two reports, the item and then the currency spent.
    ASSERT_TRUE(Utils::ItemFactory::shareInstance().initItemConf(
        R"({"Config": [{"ItemId": 0, "Coin": 40, "Diamond": 0, "DurationTime": 0},
                       {"ItemId": 1, "Coin": 9, "Diamond": 3, "DurationTime": 0}]})"));
    L::buyItem(_item_id::DoubleScore);
    L::buyItem(_item_id::HappyCandy);
    EXPECT_THAT(phone.takeReports(),
                ElementsAre("DCItem::buy(DoubleScore, ITEM, 1, 40, Coin)", "DCCoin::lost(DoubleScore, 40, 500, Coin)",
                            "DCItem::buy(HappyCandy, ITEM, 1, 3, Diamond)",
                            "DCCoin::lost(HappyCandy, 3, 30, Diamond)"));

    // No item means no report at all, not one with an unknown name.
    L::buyItem(_item_id::None);
    EXPECT_THAT(phone.takeReports(), IsEmpty());
}

TEST(LogHelperNames, EndWhereTheirTablesEnd) {
    EXPECT_EQ(L::getItemName(_item_id{29}), "CoinAddition_Lv4");
    EXPECT_EQ(L::getItemName(_item_id{30}), "Unkown Item");
    EXPECT_EQ(L::getPetName(_pet_id::None), "Unkown Pet");
    // The food table has gaps: 29 has no name, although 41 does.
    EXPECT_EQ(L::getPetFoodName(_pet_food_id{29}), "Unkown PetFood");
    EXPECT_EQ(L::getPetFoodName(_pet_food_id{41}), "Crab");
    // A closing E is dropped, then everything up to the last digit. Text that is empty or holds no
    // digits must pass through without reading beyond its ends.
    EXPECT_EQ(L::clearClassName(""), "");
    EXPECT_EQ(L::clearClassName("E"), "");
    EXPECT_EQ(L::clearClassName("NODIGITSE"), "NODIGITS");
}

} // namespace
