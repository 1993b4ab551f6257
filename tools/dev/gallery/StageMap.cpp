/*
 * Builds pictures of the stage map at two points of progress, and of two decorations by
 * themselves. showMap lays out the map and sets its stages; its callers then adjust the button it
 * returns and single sprites, so it has to run first.
 */
#include "dev/gallery/Gallery.h"
#include "screens/menu/map/BubbleLayer.h"
#include "screens/menu/map/ChestSprites.h"
#include "screens/menu/map/FogAnimationLayer.h"
#include "screens/menu/map/StageSprites.h"
#include "screens/menu/map/StartButton.h"
#include "ui/resources/LayoutFileHelper.h"

namespace dev {

using namespace UI;

namespace {

// Its first stages have been passed, and the one after them is open.
StartButton& showMap(Game& game, int passed) {
    game.show(LayoutFileHelper::createIfPresent("StageMap/Map"));
    int stage = 0;
    // The sum is made before it is passed on, so the chests get 3, 6, 9 and so on, in the order
    // that findAll gives them.
    for (ChestSpriteBase* chest : game.findAll<ChestSpriteBase>())
        chest->setStage(stage += 3);
    StartButton& button = given(LayoutFileHelper::createIfPresent<StartButton>("StageMap/StartButton"));
    for (StageSpriteBase* icon : game.findAll<StageSpriteBase>()) {
        if (icon->getStageIndex() < passed) {
            icon->setStatus(_stage_icon_status::Passed);
            // Indexes 0, 1 and 2 give 3, 2 and 1, and index 3 starts again at 3, so the value is
            // never 0.
            icon->setStar(static_cast<_star_status>(3 - icon->getStageIndex() % 3));
        } else if (icon->getStageIndex() == passed) {
            // With 5 passed, this is index 5. No other icon is handed the button, so that stage
            // must be on the map.
            icon->setStatus(_stage_icon_status::Open);
            icon->showStartButton(button);
        }
    }
    return button;
}

void showProgress(Game& game, ScriptedServer&) {
    showMap(game, 5).showBuff("+20%");
    game.get<Chest1Sprite>().setStatus(_chest_status::Opened);
    game.get<Chest2Sprite>().setStatus(_chest_status::CanOpen);
    game.wait(0.1f);
}

void showLights(Game& game, ScriptedServer&) {
    showMap(game, 11).onPickContinueItem();
    game.get<Stage06Sprite>().playPassAnimation();
    game.get<Chest2Sprite>().setStatus(_chest_status::Opened);
    game.get<Chest3Sprite>().setStatus(_chest_status::Opening);
    game.get<Chest4Sprite>().setStatus(_chest_status::Opened);
    game.wait(0.5f);
}

template <class Decoration>
void showDecoration(Game& game, ScriptedServer&) {
    game.show(engine::make<Decoration>());
    game.wait(13);
}

} // namespace

Exhibits stageMapExhibits() {
    return {
        {"StageSprites", showProgress},
        {"StageSprites-lights", showLights},
        {"BubbleLayer", showDecoration<BubbleLayer>},
        {"FogAnimationLayer", showDecoration<FogAnimationLayer>},
    };
}

} // namespace dev
