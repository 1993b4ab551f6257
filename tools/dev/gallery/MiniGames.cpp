/*
 * Starts the mini-games and the test menu, then plays them just far enough for a picture. The
 * flower game is played by watching its state, while the others rely on fixed waits, so a change
 * in their speed can move the moment that is caught.
 */
#include "dev/gallery/Gallery.h"
#include "engine/scene/Director.h"
#include "screens/minigames/flowers/FlowerLayer.h"
#include "screens/minigames/flowers/FlowerValley.h"
#include "screens/testbed/DevTestLayer.h"

namespace dev {

using namespace engine;

namespace {

void showFlowerValley(Game& game, ScriptedServer&) {
    Director::shared().pushScene(&given(Controller::FlowerValley::create()));
    for (int caught = 0; caught < 6; ++caught) {
        // Gives a flower that takes touches and whose distance is below 2, or null when there is
        // none. It serves both as the condition to wait for and as the way to fetch the flower.
        const auto ripe = [&]() -> UI::FlowerLayer* {
            for (auto* flower : game.findAll<UI::FlowerLayer>()) {
                if (flower->isTouchEnabled() && flower->getDis() < 2)
                    return flower;
            }
            return nullptr;
        };
        // When no flower ripens in time the round is skipped, so six is the most that are caught,
        // not a promise.
        if (game.waitUntil(ripe))
            game.tap(ripe()->center());
    }
    game.wait(0.25f);
}

void showThermometer(Game& game, float seconds) {
    DevTestLayer::menuGameTwoCallback();
    game.wait(seconds);
}

} // namespace

Exhibits miniGameExhibits() {
    return {
        {"FlowerValley", showFlowerValley},
        {"ThermometerScene", [](Game& game, auto&) { showThermometer(game, 1); }},
        {"ThermometerScene-success",
         [](Game& game, auto&) {
             showThermometer(game, 1.7f);
             game.tap(Point{200, 200});
             game.wait(0.4f);
         }},
        {"ThrowSoapScene",
         [](Game& game, auto&) {
             DevTestLayer::menuGameThreeCallback();
             game.wait(0.1f);
             // The finger goes down and is not lifted, so the picture shows the throw while it is
             // still held.
             game.down({200, 200});
             game.wait(1.15f);
         }},
        {"DevTestLayer",
         [](Game& game, auto&) {
             Director::shared().pushScene(&given(DevTestLayer::scene()));
             game.wait(3);
         }},
    };
}

} // namespace dev
