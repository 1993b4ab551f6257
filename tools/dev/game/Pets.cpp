/*
 * Sets up a player with pets and scripts the replies for feeding, the lottery and the pet list.
 * becomePetKeeper writes the account that the rest reads, so it comes before drawCard, which takes
 * the coins from there. Replies are scripted before the scene opens or the card is tapped, so that
 * the answer is ready when the game asks.
 */
#include "dev/game/Pets.h"

#include "online/config/ConfigLoaders.h"
#include "player/GlobalData.h"
#include "screens/pets/feeding/PetFeedScene.h"
#include "screens/pets/list/PetTableViewLayer.h"

namespace dev {

void becomePetKeeper(ScriptedServer& server, std::uint32_t coins, std::uint32_t diamonds) {
    Model::loadLocalConfigs();
    Data::GlobalData& player = Data::GlobalData::sharedGlobalData();
    player.setUid(kPetKeeperUid);
    player.setEconomy({1, coins, diamonds});
    player.setSoap(Data::GlobalData::kFullSoap, 0);
    // Carries the same balances as setEconomy above, so a sync leaves the player's money as it
    // was.
    server.reply(ProtocolId::SyncEconomy, wire(1_u8, coins, diamonds));
}

void openFeeding(Game& game, ScriptedServer& server, std::uint32_t ownerUid, std::uint16_t love,
                 std::uint32_t lockSeconds) {
    server.reply(ProtocolId::PetInfo, wire(1_u8, 12_u8, love, 40_u16, lockSeconds));
    game.open(Controller::PetFeedScene::create(ownerUid, _pet_id::Lion));
}

void scriptLottery(ScriptedServer& server) {
    const Bytes costs = wire(0_u8, 10_u8, 20_u8);
    // Each prize is its number, kind, item and amount: 1, 3, 0, 500 is prize 1, the 500 coins. The
    // 6_u8 in the reply counts the prizes of money and goods together.
    const Bytes money = wire(1_u8, 3_u8, 0_u16, 500_u16, 2_u8, 4_u8, 0_u16, 5_u16, 3_u8, 5_u8, 0_u16, 2_u16);
    const Bytes goods = wire(4_u8, 1_u8, 1_u16, 3_u16, 5_u8, 2_u8, 35_u16, 4_u16, 6_u8, 2_u8, 41_u16, 1_u16);
    server.reply(ProtocolId::StartLottery, wire(1_u8, costs, 6_u8, money, goods));
    server.reply(ProtocolId::QuitLottery, wire(1_u8));
}

void drawCard(Game& game, ScriptedServer& server, int cardTag, std::uint8_t prize, std::uint32_t diamonds) {
    // The reply states whole balances, not changes, so the present coins are sent back to keep
    // them as they are.
    const auto coins = static_cast<std::uint32_t>(Data::GlobalData::sharedGlobalData().getCoin());
    server.reply(ProtocolId::Lottery, wire(1_u8, prize, coins, diamonds, 5_u16, 0_u16));
    game.tap(*game.get("m_cardsLayer").childByTag(cardTag));
    game.settle();
    game.wait(1.4f);
}

Bytes petGrade(std::uint8_t level, std::uint16_t coinCost, std::uint16_t diamondCost) {
    const Bytes times = wire(2500_u16, 1999_u16, 8600_u16, 5300_u16, 10'300_u16);
    // These agree with the times divided by 100, rounded and held at 100: 1999 gives 20, and
    // 10'300 gives 100.
    const Bytes percents = wire(25_u8, 20_u8, 86_u8, 53_u8, 100_u8);
    const Bytes effects = wire(5_u8, 2_u8, 0_u8, 7_u8, 4_u8, 0_u8);
    // The diamond cost goes out before the coin cost, the reverse of the parameters.
    return wire(1_u8, 0_u16, level, 10_u8, times, percents, 6_u16, 8_u16, diamondCost, coinCost, 7_u16, 9_u16, effects);
}

UI::PetTableViewLayer& showPetList(Game& game) {
    const engine::Size window = game.scene().contentSize();
    auto* list = engine::make<UI::PetTableViewLayer>();
    list->setContentSize({window.width, UI::PetTableViewLayer::kCellSize.height});
    // Centres the one-cell-high list: in a window 900 high, a cell of 300 would start at 300.
    list->setPositionY((window.height - list->contentSize().height) / 2);
    list->createTableView();
    return game.show(list);
}

} // namespace dev
