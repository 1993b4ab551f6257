/*
 * Builds pictures of the tutorials, their tips and the boss and bonus scenes by playing a stage up
 * to the wanted moment. Most exhibits open a stage, tap through a number of tips and wait for what
 * comes next. Each step waits for its subject instead of counting on fixed times, and the exhibit
 * fails if that never comes.
 */
#include "dev/gallery/Gallery.h"
#include "dev/game/Stages.h"
#include "screens/stage/boss/BonusStageChangeAnimation.h"
#include "screens/stage/boss/BossTransitionLayer.h"
#include "screens/stage/boss/Missiles.h"
#include "screens/stage/customers/BaseCustomerSprite.h"
#include "screens/stage/tutorial/GuideItem.h"
#include "screens/stage/tutorial/GuideTips.h"

#include <stdexcept>

namespace dev {

using namespace UI;

namespace {

template <class T>
void waitFor(Game& game) {
    // waitUntil gives false when its time runs out; throwing then keeps a picture of the wrong
    // moment from being taken.
    if (!game.waitUntil([&] { return game.find<T>() != nullptr; }))
        throw std::runtime_error("the tutorial did not go on");
}

void tapTips(Game& game, int count = 1) {
    for (int tip = 0; tip < count; ++tip) {
        // Waiting before each tap keeps a tap from landing while no tip is up.
        waitFor<GuideTips>(game);
        game.tap(game.scene());
    }
}

Exhibit tipAfter(std::string name, Data::StageInfo stage, int taps) {
    // The lambda runs after tipAfter has returned, so it captures stage and taps by value. With 0
    // taps it shows the first tip, with 1 what follows a tap on it.
    return {std::move(name), [=](Game& game, auto&) {
                openStage(game, stage);
                tapTips(game, taps);
                waitFor<GuideTips>(game);
                game.wait(0.5f);
            }};
}

void reachWoman(Game& game) {
    openStage(game, {0, 0});
    tapTips(game, 2);
    // The tutorial goes on only by this drag, so the tips are tapped in two parts, two before it
    // and one after.
    dragToPool(game, waitForCustomer(game), _game_gender::Man);
    tapTips(game);
    waitFor<GuideTips>(game);
    game.wait(0.5f);
}

} // namespace

Exhibits tutorialExhibits() {
    return {
        tipAfter("GuideNormalStageLayer", {0, 0}, 1),
        {"GuideNormalStageLayer-woman", [](Game& game, auto&) { reachWoman(game); }},
        {"GuideNormalStageLayer-moods",
         [](Game& game, auto&) {
             reachWoman(game);
             tapTips(game);
             dragToPool(game, waitForCustomer(game), _game_gender::Woman);
             tapTips(game, 2);
         }},
        tipAfter("GuideTroubleStageLayer-spirit", {0, 1}, 0),
        tipAfter("GuideTroubleStageLayer", {0, 1}, 1),
        tipAfter("GuideTips-boss", {0, 3}, 0),
        tipAfter("GuideIceboundBossStageLayer", {0, 3}, 1),
        tipAfter("GuideDarkBossStageLayer", {1, 3}, 1),
        {"GuideItem",
         [](Game& game, auto&) {
             openStage(game, {1, 0});
             waitFor<GuideItem>(game);
         }},
        {"BossTransitionLayer",
         [](Game& game, auto&) {
             openStage(game, {0, 3});
             waitFor<BossTransitionLayer>(game);
             game.wait(3.8f);
         }},
        {"BossUILayer",
         [](Game& game, auto&) {
             startStage(game, {0, 3});
             serveUntil(game, [&] { return game.find<ColdBlast>() != nullptr; });
             game.wait(0.2f);
         }},
        {"BonusStageChangeAnimation", [](Game& game, auto&) { game.show(BonusStageChangeAnimation::create()); }},
    };
}

} // namespace dev
