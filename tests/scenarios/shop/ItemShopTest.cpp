/*
 * Exercises the helper that buys items before a game, and the table that lists them. Buying takes
 * a free item first and then coins or diamonds at once, returning undoes that in reverse, and
 * clearing makes the purchases final. The player starts with 1000 coins and 50 diamonds.
 */
#include "ShopScenario.h"
#include "screens/shop/items/ItemShopCell.h"
#include "screens/shop/items/ItemShopHelper.h"
#include "screens/shop/items/ItemShopTableView.h"

using Data::_cost_type;
using Data::Cost;
using testing::ElementsAre;

namespace {

constexpr _item_id kDoubleScore = _item_id::DoubleScore; // 600 coins.
constexpr _item_id kHeart = _item_id::RestoreHP;         // 10 diamonds.

// Is an event target itself, so that a test can connect its handlers to this.
class ItemShop : public test::ShopScenario, public Korvlib::EventTarget {
protected:
    Controller::ItemShopHelper shop;
};

TEST_F(ItemShop, FreeItemsGoFirstAndComeBackLast) {
    player().recevieItem(kDoubleScore, 2);
    // Two free ones leave the 1000 coins alone; the third costs 600.
    for (const int coinsLeft : {1000, 1000, 400}) {
        EXPECT_TRUE(shop.buyItem(kDoubleScore));
        EXPECT_EQ(player().getCoin(), coinsLeft);
    }
    EXPECT_FALSE(shop.buyItem(kDoubleScore));
    // 600 are needed and 400 are left.
    EXPECT_EQ(shop.getInsufficient(kDoubleScore), (Cost{_cost_type::Coin, 200}));

    // The paid one goes back first and refunds 600; only the next return restores a free one.
    shop.returnItem(kDoubleScore);
    EXPECT_EQ(player().getCoin(), 1000);
    EXPECT_EQ(shop.getItemUIFreeNum(kDoubleScore), 0);
    shop.returnItem(kDoubleScore);
    EXPECT_EQ(shop.getItemUIFreeNum(kDoubleScore), 1);
}

TEST_F(ItemShop, ADiscountRoundsUpAndAnUnknownItemIsRefused) {
    shop.setDiscount(7);
    // A discount of 7 means seven tenths: 15 becomes 10.5 and is rounded up to 11.
    EXPECT_EQ(shop.getCostAfterDiscount(15), 11);
    player().setDiamond(7);
    EXPECT_TRUE(shop.buyItem(kHeart));
    EXPECT_EQ(shop.getInsufficient(kHeart), (Cost{_cost_type::Diamond, 7}));
    shop.returnAll();
    // The 7 diamonds are back, so nothing is lacking.
    EXPECT_EQ(shop.getInsufficient(kHeart), Data::kFreeCost);

    const auto unknown = static_cast<_item_id>(77);
    EXPECT_FALSE(shop.buyItem(unknown));
    EXPECT_EQ(shop.getInsufficient(unknown), Data::kNoneCost);
}

TEST_F(ItemShop, ClearingUsesTheFreeItemsAndLeavesTheCharges) {
    player().recevieItem(kDoubleScore, 2);
    player().recevieItem(_item_id::TimeMachine, 1);
    shop.buyItem(kDoubleScore);
    shop.buyItem(kHeart);
    shop.buyTimeMachine();
    // The order is not that of buying, and the time machine is not among the selected items.
    EXPECT_THAT(shop.getSelectedItem(), ElementsAre(kHeart, kDoubleScore));

    shop.clearing(_game_mode_::TimeMachine);
    EXPECT_THAT(shop.getSelectedItem(), testing::IsEmpty());
    // Replacing the helper must not hand back what was cleared: one of two free items is used, and
    // 10 of 50 diamonds stay spent.
    shop = {};
    EXPECT_EQ(player().getItemFreeCount(kDoubleScore), 1);
    EXPECT_EQ(player().getItemFreeCount(_item_id::TimeMachine), 0);
    EXPECT_EQ(player().getDiamond(), 40);
}

TEST_F(ItemShop, RowsShowPricesAndStockAndAnnounceTaps) {
    UI::ItemShopTableView& table = dev::showItemShop(*this, 7);
    EXPECT_EQ(table.numberOfCells(get<engine::TableView>()), 11);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"420", "600", "4", "5"}));

    std::vector<_item_id> tapped;
    table.itemEvent.connect(this, [&](_item_id item) { tapped.push_back(item); });
    // Rows without a cost are free and have no struck price beside it.
    table.setData({{.itemId = kHeart}, {.itemId = _item_id::TimeMachine}});
    EXPECT_EQ(textOf("m_cost"), localized("free"));
    EXPECT_EQ(find("m_original_cost"), nullptr);
    table.setFreeNum(kHeart, 23);
    EXPECT_TRUE(shows("23"));
    tap("m_btnBuy");
    EXPECT_THAT(tapped, ElementsAre(kHeart));
}

} // namespace
