/*
 * Prepares a player and the things a shop shows them: a whole market, a page of friends as bytes,
 * or an item table alone on the current scene. The player lives in the shared GlobalData, which
 * becomeShopper fills and showItemShop reads for the free stock, so a test that wants both sets
 * the player up first. friendsToAsk touches neither the game nor the player.
 */
#include "dev/game/Shops.h"

#include "player/GlobalData.h"
#include "rules/items/ItemFactory.h"
#include "screens/shop/items/ItemShopTableView.h"
#include "screens/stage/items/ItemImgPathHelper.h"

#include <array>

namespace dev {

void becomeShopper() {
    Data::GlobalData& player = Data::GlobalData::sharedGlobalData();
    player.setUid(7);
    player.setSocialId(1, 70);
    player.setEconomy({1, 1000, 50});
    player.setSoap(Data::GlobalData::kFullSoap, 0);
}

void openMarket(Game& game, Controller::Market market) {
    Controller::SceneManager::sharedSceneManager().openMarket(market);
    game.settle();
}

Bytes friendsToAsk(std::uint32_t firstUid, std::uint8_t count, std::uint8_t asked, std::uint8_t limit) {
    constexpr std::array<std::string_view, 7> kNames{"Amelia", "泡泡糖", "Bo", "Momo", "小鸭", "Kiki", "Leo"};
    Bytes page = wire(1_u8, asked, limit, count);
    // Names repeat after seven, so friend 7 is Amelia again; with `asked` at 2, friends 0 and 1
    // carry a 1 and the others a 0.
    for (std::uint32_t i = 0; i < count; ++i)
        page = wire(page, firstUid + i, i < asked ? 1_u8 : 0_u8, kNames[i % kNames.size()], "");
    return page;
}

UI::ItemShopTableView& showItemShop(Game& game, int discount) {
    constexpr engine::Size kTableSize{477, 560}; // As wide as the shop's rows, and more than five of them high.
    std::vector<Data::ItemShopItem> rows;
    for (const auto& [id, item] : Utils::ItemFactory::shareInstance().getItems()) {
        if (id <= _item_id::TimeMachine) {
            rows.push_back({id, item.m_desc, UI::ItemImgPathHelper::getName(id), item.m_costCoin, item.m_costDiamond,
                            Data::GlobalData::sharedGlobalData().getItemFreeCount(id), discount});
        }
    }
    auto* table = engine::make<UI::ItemShopTableView>();
    table->setContentSize(kTableSize);
    // Uses the table's own size, so setContentSize has to come first.
    table->setPosition(game.scene().contentSize().center() - table->contentSize().center());
    table->setData(std::move(rows));
    return game.show(table);
}

} // namespace dev
