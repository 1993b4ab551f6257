/*
 * Shows the pet screens for a player whom becomePetKeeper has set up on the scripted server. That
 * call comes before the screen is opened, and the reply to an action is scripted before the tap
 * that causes it. The lottery pictures form a chain, from the cards to one drawn prize to all of
 * them, and the feeding, upgrade and list ones extend a base state in the same way.
 */
#include "dev/game/Pets.h"

#include "dev/gallery/Gallery.h"
#include "player/GlobalData.h"
#include "screens/pets/list/PetTableViewLayer.h"
#include "screens/pets/lottery/PetLotteryScene.h"
#include "screens/pets/lottery/PrizeLayers.h"
#include "screens/pets/upgrade/PetUpgradeScene.h"

namespace dev {

using namespace Controller;
using namespace UI;

namespace {

// `lockSeconds` is 0 for a pet that can be fed at once; the locked picture passes 5400, which is
// an hour and a half.
void showFeeding(Game& game, ScriptedServer& server, std::uint32_t lockSeconds) {
    becomePetKeeper(server, 4800, 60);
    Data::GlobalData::sharedGlobalData().setPetFoodCount(_pet_food_id::Donuts, 3);
    openFeeding(game, server, kPetKeeperUid, 30, lockSeconds);
}

void showFullMeter(Game& game, ScriptedServer& server) {
    showFeeding(game, server, 0);
    // The two 40s in the reply are equal, where openFeeding was given 30, so this one feeding
    // fills the meter.
    server.reply(ProtocolId::FeedPet, wire(1_u8, 40_u16, 40_u16, 0_u32));
    game.tap("m_advanceTab");
    game.tap(*game.get("m_advanceTabLayer").childByTag(1));
    game.settle();
}

void showLottery(Game& game, ScriptedServer& server) {
    becomePetKeeper(server, 4800, 60);
    scriptLottery(server);
    game.enter(PetLotteryScene::create(_pet_id::Lion));
}

void showPrize(Game& game, ScriptedServer& server) {
    showLottery(game, server);
    drawCard(game, server, 3, 5, 60);
}

void showAllPrizes(Game& game, ScriptedServer& server) {
    showPrize(game, server);
    // Closing the drawn prize is what leads to the other cards, and the wait gives them time to
    // turn.
    game.tap("m_btnOk");
    game.wait(1.2f);
}

void showUpgrade(Game& game, ScriptedServer& server) {
    becomePetKeeper(server, 4800, 60);
    // Scripted before the scene is entered, so that an answer is ready for what the scene asks on
    // opening.
    server.reply(ProtocolId::UpgradePet, petGrade(9, 900, 0));
    game.enter(PetUpgradeScene::create(_pet_id::Pandy));
}

void showLastUpgrade(Game& game, ScriptedServer& server) {
    showUpgrade(game, server);
    // The same request now gets grade 10 in place of 9. The change has to come after the scene has
    // opened and before the tap, or the scene would open at the last grade already.
    server.reply(ProtocolId::UpgradePet, petGrade(10, 0, 0));
    game.tap("m_btnUpgrader");
    game.settle();
}

void showList(Game& game, ScriptedServer& server) {
    becomePetKeeper(server, 4800, 60);
    // The discount is stored before the list is made, and the list is then told to show it.
    Data::GlobalData::sharedGlobalData().setPetDiscount(8);
    PetTableViewLayer& list = showPetList(game);
    list.setDiscountPrice();
    // Fields that are not named keep their defaults, so Eggy is owned but not current, and Lion is
    // both.
    list.updateData({{.id = _pet_id::Eggy, .level = 21, .owned = true},
                     {.id = _pet_id::Lion, .level = 12, .current = true, .owned = true}});
    list.changeBtnBuyStatus(_pet_id::Mimi, false);
}

void showEndOfList(Game& game, ScriptedServer& server) {
    showList(game, server);
    auto& table = game.get<engine::TableView>();
    // The far end is taken from the table itself, so the picture still shows the last pets when
    // the list grows.
    table.setContentOffset(table.minOffset());
}

void showThinkingPet(Game& game, ScriptedServer&) {
    PetArmature& pet = game.show(createPetArmature(_pet_id::Mudhorse));
    // Centred across the scene, whatever its width, and 70 above the bottom.
    pet.setPosition({game.scene().contentSize().width / 2, 70});
    pet.animation().playByIndex(0);
    game.wait(1);
}

} // namespace

Exhibits petExhibits() {
    return {
        {"PetFeedScene", [](Game& game, auto& server) { showFeeding(game, server, 0); }},
        {"PetFeedScene-locked", [](Game& game, auto& server) { showFeeding(game, server, 5400); }},
        {"PetFeedScene-full", showFullMeter},
        {"PetLotteryScene", showLottery},
        {"PetLotteryScene-revealed", showAllPrizes},
        {"OpenCardLayer", showPrize},
        {"StageLuckyDrawLayer",
         [](Game& game, auto&) {
             game.show(engine::create<StageLuckyDrawLayer>(Data::GiftData(Data::GiftType::Item, 1, 2)));
         }},
        {"PetUpgradeScene", showUpgrade},
        {"PetUpgradeScene-highest", showLastUpgrade},
        {"PetTableViewLayer", showList},
        {"PetTableViewLayer-end", showEndOfList},
        {"PetArmature", showThinkingPet},
    };
}

} // namespace dev
