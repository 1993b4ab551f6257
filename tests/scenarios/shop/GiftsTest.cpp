/*
 * Checks the price list and the gifts shown to the player. The price tests write their own cost
 * file among scratch assets and read it through the cost manager, which turns each entry into a
 * single cost or refuses the whole file with one logged line. The gift tests check which gifts
 * have an icon and a name, how a list of them becomes the text of the alert, and that the alert
 * can be dismissed.
 */
#include "screens/shop/Gifts.h"

#include "engine/io/Files.h"
#include "korvlib/config/ConfigManager.h"
#include "korvlib/text/StringHelper.h"
#include "screens/shop/CostManager.h"
#include "support_game/Scenario.h"
#include "ui/popups/PopUpLayers.h"
#include "ui/resources/MissingAsset.h"

#include <string_view>
#include <utility>

using namespace UI;
using Controller::CostManager;
using Data::_cost_type;
using Data::Cost;
using Data::GiftType;

namespace {

TEST(Costs, CoinsComeBeforeDiamonds) {
    test::useScratchAssets();
    engine::files::checkAgainstList(false);
    // The file must be in place before the manager is first asked for, since the prices are read
    // from it.
    test::writeFile("conf/cost/cost.conf", R"({"cost": [
        {"name": "both", "coin": 30, "diamond": 2}, {"name": "gems", "coin": 0, "diamond": 4},
        {"name": "zero", "coin": 0, "diamond": 0}]})");
    const CostManager& costs = CostManager::shareInstance();

    EXPECT_EQ(costs.getCost("both"), (Cost{_cost_type::Coin, 30}));
    EXPECT_EQ(costs.getCost("gems"), (Cost{_cost_type::Diamond, 4}));
    // Names are matched with their case, and a name that is not listed costs nothing.
    EXPECT_EQ(costs.getCost("Both"), Data::kFreeCost);
    // An entry without coins is priced in diamonds even when that price is zero as well, while an
    // unknown name shows as zero coins.
    EXPECT_EQ(costs.getCostUiString("zero"), "::diamond::0");
    EXPECT_EQ(costs.getCostUiString("unknown"), "::coin::0");
}

// A damaged install: the screen that asks for a price does not open, and the one line of its refusal names the file
// with the reader's own detail.
TEST(Costs, AMissingOrMalformedFileAnEmptyListANameGivenTwiceOrAPriceOutOfRangeIsRefusedByNameInOneLine) {
    // Each text is paired with a part of the message it must give. The largest 32-bit int is
    // already refused as a price, and 4294967295 must be named as written, not wrapped round to
    // -1. For a repeated name the message points at the later entry and at the first one.
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, "conf/cost/cost.conf is missing or damaged (cannot be read)"},
        {"{", "conf/cost/cost.conf is missing or damaged (line 1"},
        {R"({"cost": [{"name": "a", "coin": "300"}]})", R"(cost[0].coin is "300", not a number)"},
        {R"({"cost": [{"name": "a", "coin": 5}, {"name": "b", "coin": -1}]})", "cost[1].coin is -1"},
        {R"({"cost": [{"name": "a", "diamond": 2147483647}]})", "cost[0].diamond is 2147483647"},
        {R"({"cost": [{"name": "a", "diamond": 4294967295}]})", "cost[0].diamond is 4294967295"},
        // Without its entries, or without their names, every price would be free.
        {R"({"cost": {"name": "delete_friend", "coin": 500}})", R"(cost is {"name":"delete_friend","coin":500}, not)"},
        {R"({"cost": 500})", "cost is 500, not a list"},
        {R"({"cost": []})", "cost is an empty list"},
        {R"({"costs": [{"name": "a", "coin": 5}]})", "cost is missing"},
        {R"({"cost": [{"name": "a", "coin": 5}, {"coin": 500}]})", "cost[1].name is missing"},
        {R"({"cost": [{"name": "", "coin": 500}]})", "cost[0].name is empty"},
        {R"({"cost": [{"name": 7, "coin": 500}]})", "cost[0].name is 7, not a text"},
        // Of a name given twice, one price would never be asked for.
        {R"({"cost": [{"name": "gems", "diamond": 4}, {"name": "a", "coin": 1}, {"name": "gems", "coin": 9}]})",
         R"(cost[2].name is "gems", as cost[0].name is)"}};
    test::useScratchAssets();
    engine::files::checkAgainstList(false);
    for (const auto& [text, said] : cases) {
        SCOPED_TRACE(text ? text : "no file");
        if (text)
            test::writeFile("conf/cost/cost.conf", text);
        else
            std::filesystem::remove(test::scratchFolder() / "conf/cost/cost.conf");
        // Without this a case could be answered from the file of the case before.
        Korvlib::ConfigManager::sharedConfigManager().clearAllCache();
        const std::size_t before = test::errorsLogged().size();
        test::expectError(said);
        try {
            // Built directly instead of through shareInstance, so that each case reads the file
            // again.
            CostManager{};
            ADD_FAILURE() << "the prices were read";
        } catch (const engine::MissingAsset& missing) {
            EXPECT_EQ(missing.file(), "conf/cost/cost.conf");
            EXPECT_THAT(missing.what(), testing::HasSubstr(said));
            missing.report("The gift");
        }
        // Refusing and reporting together may log one line, so the exception must not be logged a
        // second time on its way.
        EXPECT_EQ(test::errorsLogged().size() - before, 1u);
    }
}

using Gifts = test::Scenario;

TEST_F(Gifts, OnlyKnownOnesHaveAnIconAndAName) {
    for (const GiftType type :
         {GiftType::Item, GiftType::Coin, GiftType::Diamond, GiftType::Soap, GiftType::FriendLimit}) {
        // The braces hold the type, the id and the count.
        EXPECT_TRUE(GiftHelper::getSpriteFrame({type, 1, 1}));
        EXPECT_TRUE(GiftHelper::getName({type, 1, 1}));
    }
    // A known type is not enough: an item also needs an id that has a picture.
    EXPECT_FALSE(GiftHelper::getSpriteFrame({GiftType::Item, 99, 1}));
    EXPECT_FALSE(GiftHelper::getSpriteFrame({GiftType{7}, 1, 1}));
    EXPECT_FALSE(GiftHelper::getName({GiftType{7}, 1, 1}));
}

TEST_F(Gifts, TheAlertListsThemInOrderUntilItIsDismissed) {
    // Each gift adds its picture name and its count, in the order given. Food and items carry
    // their id, as in food_31 and item_6, and the friend limit is left out of the text.
    EXPECT_EQ(GiftAlertLayer::getGiftsText({{GiftType::Coin, 0, 12},
                                            {GiftType::FriendLimit, 0, 5},
                                            {GiftType::Diamond, 0, 3},
                                            {GiftType::PetFood, 31, 2},
                                            {GiftType::Item, 6, 4},
                                            {GiftType::Soap, 0, 1}}),
              "::coin::12::diamond::3::food_31::2::item_6::4::soap::1");

    launchEmpty();
    show(GiftAlertLayer::create({{GiftType::Coin, 0, 1200}}));
    EXPECT_TRUE(shows(localized("tip_get_reward_title")));
    EXPECT_TRUE(shows("1200"));
    tap("m_btnYes");
    EXPECT_FALSE(find<AlertLayer>());
}

} // namespace
