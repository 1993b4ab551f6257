/*
 * Takes a stage from its opening through serving customers, mostly by touches, checking the game's
 * state between frames. openStage pushes the scene and skipOpening brings it to the point where
 * the game runs; from then on findCustomer picks someone who can be handled, and dragToPool or
 * serveUntil moves them. Waiting goes through waitOrThrow, so a step that never comes ends in an
 * exception instead of a wrong reference.
 */
#include "dev/game/Stages.h"

#include "dev/game/Road.h"
#include "rules/RegularGame.h"
#include "screens/stage/customers/NormalCustomerSprite.h"
#include "screens/stage/customers/TroubleCustomerSprite.h"
#include "screens/stage/layers/RegularStageLayer.h"
#include "screens/stage/pools/RegularPoolLayer.h"
#include "screens/stage/tutorial/GuideItem.h"
#include "screens/stage/tutorial/GuideStageLayer.h"
#include "screens/stage/tutorial/GuideTips.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace dev {

using Controller::GameScene;
using UI::BaseCustomerSprite;

namespace {

constexpr float kLongestOpeningSeconds = 15;
constexpr float kLongestStageSeconds = 400;
// Six frames at 60 a second.
constexpr float kDragSeconds = 0.1f;

void waitOrThrow(Game& game, const std::function<bool()>& done, float seconds, const char* complaint) {
    if (!game.waitUntil(done, seconds))
        throw std::runtime_error(complaint);
}

} // namespace

GameScene& openStage(Game& game, Data::StageInfo stage) {
    Data::GameStartData start;
    start.stage = stage;
    GameScene* scene = GameScene::create(start);
    Controller::SceneManager::sharedSceneManager().pushScene(scene);
    game.frames();
    return *scene;
}

void skipOpening(Game& game) {
    // This check also acts: at each poll it ends a tutorial or taps once on a tip, and only then
    // asks whether the game runs. Tips that come one after another are thus cleared one poll at a
    // time.
    const auto isRunning = [&game] {
        if (auto* tutorial = game.find<UI::GuideStageLayer>())
            tutorial->finishEvent.fire(false);
        else if (game.find<UI::GuideTips>() || game.find<UI::GuideItem>())
            game.tap(game.scene());
        return game.get<GameScene>().getGame().isRunning();
    };
    waitOrThrow(game, isRunning, kLongestOpeningSeconds, "the stage did not start");
}

GameScene& startStage(Game& game, Data::StageInfo stage) {
    GameScene& scene = openStage(game, stage);
    skipOpening(game);
    return scene;
}

void showFirstRound(Game& game) {
    if (const Leg reached = playToFirstRound(game); reached != Leg::StageChooser)
        throw std::runtime_error(fmt::format("the way to the first round stopped at the {}", nameOf(reached)));
}

GameScene& chooseStage(Game& game, int section) {
    if (!chooseSection(game, section))
        throw std::runtime_error("the stage did not open");
    return game.get<GameScene>();
}

GameScene& followNextButton(Game& game) {
    // Holding a Ref keeps the old scene alive, so the next one cannot be made at the same address
    // and pass for it in the comparison below.
    const engine::Ref<Controller::SceneBase> finished = &game.scene();
    game.tap("m_nextButton");
    // The type alone is not enough, since the scene being left can itself be a GameScene.
    const auto hasCome = [&] { return &game.scene() != finished && game.isAt<GameScene>(); };
    waitOrThrow(game, hasCome, kLongestOpeningSeconds, "the next stage did not open");
    game.frames();
    return game.get<GameScene>();
}

// Whatever is not a NormalCustomerSprite must be a TroubleCustomerSprite: the cast to a reference
// throws std::bad_cast for a third kind, so a new kind of customer needs a case here.
bool isAbout(const BaseCustomerSprite& customer) {
    if (const auto* bather = dynamic_cast<const UI::NormalCustomerSprite*>(&customer))
        return bather->isTouchable() && bather->getStatus() == _normal_customer_status::Walk;
    return dynamic_cast<const UI::TroubleCustomerSprite&>(customer).getStatus() == _trouble_customer_status::Walk;
}

// Each match replaces the one before, so the last in findAll's order wins, which is the one drawn
// in front.
BaseCustomerSprite* findCustomer(Game& game, _game_gender gender) {
    BaseCustomerSprite* frontmost = nullptr;
    for (BaseCustomerSprite* customer : game.findAll<BaseCustomerSprite>()) {
        if (isAbout(*customer) && (gender == _game_gender::None || customer->getGender() == gender))
            frontmost = customer;
    }
    return frontmost;
}

BaseCustomerSprite& waitForCustomer(Game& game, _game_gender gender) {
    const auto hasCome = [&] { return findCustomer(game, gender) != nullptr; };
    waitOrThrow(game, hasCome, kLongestOpeningSeconds, "no such customer came");
    // Searched again because the wait reports only success; no frame has passed since the check
    // that succeeded, so the same customer is still there.
    return *findCustomer(game, gender);
}

engine::Point poolCentre(Game& game, _game_gender pool) {
    return game.get<UI::RegularStageLayer>().getPoolLayer(pool)->getPoolCenter();
}

void dragToPool(Game& game, BaseCustomerSprite& customer, _game_gender pool) {
    game.drag(customer.getArmature()->worldBounds().center(), poolCentre(game, pool), kDragSeconds);
}

// Each poll handles at most one customer and then returns false, so that `done` is asked again
// before the next touch and nobody is touched once it holds.
void serveUntil(Game& game, const std::function<bool()>& done) {
    const auto serve = [&] {
        if (done())
            return true;
        BaseCustomerSprite* customer = findCustomer(game);
        if (!customer)
            return false;

        // Where figures overlap, the finger may catch another than the one it was meant for.
        const engine::Point grip = customer->getArmature()->worldBounds().center();
        game.down(grip);
        // Stays as it is when no normal customer took the touch, which makes the gesture a tap on
        // the spot, as trouble-makers need.
        engine::Point release = grip;
        for (const BaseCustomerSprite* held : game.findAll<UI::NormalCustomerSprite>()) {
            if (held->getTouch())
                release = poolCentre(game, held->getGender());
        }
        game.move(release);
        // Lets the game see the customer over the pool before the finger lifts.
        game.frames();
        game.up(release);
        return false;
    };
    waitOrThrow(game, serve, kLongestStageSeconds, "serving customers did not lead there");
}

} // namespace dev
