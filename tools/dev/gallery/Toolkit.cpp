/*
 * Builds pictures of the shared pop-ups, loading animations, tool tip and scene transition. Each
 * exhibit puts its subject on screen, and the loading animations and the transition then run for a
 * moment, so that the picture shows them under way.
 */
#include "dev/gallery/Gallery.h"
#include "engine/scene/Director.h"
#include "korvlib/text/StringHelper.h"
#include "ui/animation/Decorations.h"
#include "ui/popups/PopUpLayers.h"
#include "ui/scenes/TransitionGameScene.h"

namespace dev {

using namespace engine;
using namespace UI;

namespace {

void showLoadingAnimations(Game& game, ScriptedServer&) {
    const auto center = [&](Node& node, float y) {
        node.setAnchor(kAnchorCenter);
        node.setPosition({game.scene().contentSize().width / 2, y});
    };
    // Both animations share one picture, centred across the scene and 120 units apart in height.
    center(game.show(make<CustomerLoadingAnimation>()), 360);
    center(game.show(make<LoadingPointAnimation>()), 240);
    game.wait(0.55f);
}

} // namespace

// The inline exhibits leave the server unnamed, since they script no reply.
Exhibits toolkitExhibits() {
    return {
        {"AlertLayer",
         [](Game& game, auto&) {
             game.show(AlertLayer::createFromLayoutIfPresent(localized("buy_tips"),
                                                             "::coin::1200  ::diamond::30\n::soap::5"));
         }},
        {"ConfirmLayer", [](Game& game, auto&) { game.scene().showNotEnoughDiamond(25); }},
        {"CustomerLoadingAnimation", showLoadingAnimations},
        {"TransitionGameScene",
         [](Game& game, auto&) {
             Director::shared().replaceScene(make<TransitionGameScene>(*make<Scene>()));
             game.wait(0.3f);
         }},
        {"ToolTipLayer", [](Game& game, auto&) { game.scene().showNetworkRequestFailTip(); }},
    };
}

} // namespace dev
