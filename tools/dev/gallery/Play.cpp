/*
 * Plays real stages by serving customers, then opens the overlays, uses the items or pauses on top
 * of them. playAWhile is the common start: it leaves a stage with some score and a crowd in it.
 * overlay and items wrap it into exhibits that differ in what they do next and how long they wait.
 * The loading and fog pictures skip it, since they show a stage before play is under way.
 */
#include "dev/gallery/Gallery.h"
#include "dev/game/Stages.h"
#include "player/User.h"
#include "rules/RegularGame.h"
#include "screens/stage/hud/GamingTipLayer.h"
#include "screens/stage/items/ItemSprite.h"
#include "screens/stage/overlays/MessageLayer.h"
#include "screens/stage/scene/GameLoadingScene.h"
#include "ui/resources/LayoutFileHelper.h"

namespace dev {

using namespace UI;
using Data::StageInfo;

namespace {

constexpr StageInfo kPlainStage{0, 2};
constexpr StageInfo kStageWithSlots{2, StageInfo::kEverSection};

void playAWhile(Game& game, StageInfo stage) {
    Data::User::getInstance().setDiamond(120);
    // Kept as a reference, so that the condition below reads the score as it changes. A copy would
    // stay at the starting score, and the condition would never be met.
    const Data::GameData& data = startStage(game, stage).getGame().getGameData();
    serveUntil(game, [&data] { return data.getScore() > 1500; });
    // Nobody is served in these three seconds, so customers have time to gather for the picture.
    game.wait(3);
}

// An overlay on a stage in play, that many seconds after it opened.
Exhibit overlay(std::string name, float seconds, std::function<void(MessageLayer&)> open) {
    // Copies everything it uses, because the steps run after this function has returned and its
    // parameters are gone.
    return {std::move(name), [=](Game& game, auto&) {
                playAWhile(game, kPlainStage);
                open(game.get<MessageLayer>());
                game.wait(seconds);
            }};
}

Exhibit items(const std::string& suffix, std::vector<_item_id> ids) {
    return {"GameScene-" + suffix, [=](Game& game, auto&) {
                playAWhile(game, kStageWithSlots);
                // All the items are used with no wait between them, so their effects start
                // together and the one wait covers them.
                for (const _item_id id : ids)
                    game.get<Controller::GameScene>().getGame().useItem(id);
                game.wait(1.5f);
            }};
}

} // namespace

Exhibits playExhibits() {
    return {
        {"GameLoadingScene",
         [](Game& game, auto&) {
             Controller::SceneManager::sharedSceneManager().pushScene(Controller::GameLoadingScene::create({}));
             game.wait(0.5f);
         }},
        {"FogLayer",
         [](Game& game, auto&) {
             openStage(game, kPlainStage);
             game.wait(0.95f);
         }},
        {"GameUILayer",
         [](Game& game, auto&) {
             playAWhile(game, kStageWithSlots);
             // The condition searches again each time it is tried, because the bubble need not
             // exist when the serving starts.
             serveUntil(game, [&game] { return game.find<ItemBubbleSprite>() != nullptr; });
             game.wait(1);
         }},
        items("candy", {_item_id::DoubleScore, _item_id::HappyCandy}),
        items("men", {_item_id::ManDoorPlate, _item_id::ManTransformDoor}),
        items("women", {_item_id::WomanDoorPlate, _item_id::WomanTransformDoor}),
        items("ice", {_item_id::FrozenIce}),
        {"PauseLayer",
         [](Game& game, auto&) {
             playAWhile(game, kPlainStage);
             game.tap("m_pause");
         }},
        overlay("GameResultLayer-won", 2.2f, [](auto& host) { host.createResultLayer(host.parent(), true, 28640); }),
        overlay("GameResultLayer-lost", 2.2f, [](auto& host) { host.createResultLayer(host.parent(), false, 3150); }),
        overlay("GamingTipLayer", 0.8f,
                [](MessageLayer& host) {
                    auto& tip = given(LayoutFileHelper::createIfPresent<GamingTipLayer>("ccb/GamingTipLayer"));
                    // The tip joins the overlay and gets its pet before it starts to move, so that
                    // it is complete when it comes into view.
                    host.addGuideTips(&tip);
                    tip.setPetId(_pet_id::Lion);
                    tip.doMove();
                }),
        overlay("CounterLayer", 0.3f, [](auto& host) { host.showCounter(true); }),
        overlay("GameOverLayer", 1.5f, [](auto& host) { host.showGameOverLayer(); }),
        overlay("MessageLayer-resurgence", 0,
                [](auto& host) {
                    // The price of 10 is well within the 120 diamonds that playAWhile gives the
                    // player.
                    host.showResurgence({Data::_cost_type::Diamond, 10});
                }),
    };
}

} // namespace dev
