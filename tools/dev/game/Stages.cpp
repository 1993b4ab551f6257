#include "dev/game/Stages.h"

#include "rules/RegularGame.h"
#include "screens/menu/rounds/RoundChooserScene.h"
#include "screens/menu/rounds/RoundThumbSprite.h"
#include "screens/menu/title/MainScene.h"
#include "screens/stage/customers/NormalCustomerSprite.h"
#include "screens/stage/customers/TroubleCustomerSprite.h"
#include "screens/stage/layers/RegularStageLayer.h"
#include "screens/stage/pools/RegularPoolLayer.h"
#include "screens/stage/tutorial/GuideItem.h"
#include "screens/stage/tutorial/GuideStageLayer.h"
#include "screens/stage/tutorial/GuideTips.h"
#include "ui/touch/Clickables.h"

#include <algorithm>
#include <stdexcept>

namespace dev {

using Controller::GameScene;
using UI::BaseCustomerSprite;

namespace {

constexpr float kLongestOpeningSeconds = 15;
constexpr float kLongestStageSeconds = 400;
constexpr float kDragSeconds = 0.1f;
constexpr float kTitleSeconds = 2;
constexpr int kFirstRound = 0;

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
    game.launch();
    if (!game.waitForScene<Controller::MainScene>())
        throw std::runtime_error("the main menu did not come");
    game.wait(kTitleSeconds);
    game.tap("m_btnStart");
    game.settle();
    game.tap(game.get<UI::ClickedSprite>());
    if (!game.waitForScene<Controller::RoundChooserScene>())
        throw std::runtime_error("the round chooser did not come");
    const auto cards = game.findAll<UI::RoundThumbSprite>();
    const auto first = std::ranges::find(cards, kFirstRound, &engine::Node::tag);
    if (first == cards.end())
        throw std::runtime_error("the first round has no card");
    game.tap(**first);
    game.settle();
}

GameScene& chooseStage(Game& game, int section) {
    const engine::Node* button = game.get("m_labelButtons").childByTag(section);
    if (!button)
        throw std::runtime_error("the round has no such stage");
    game.tap(*button);
    waitOrThrow(
        game, [&] { return game.isAt<GameScene>(); }, kLongestOpeningSeconds, "the stage did not open");
    game.frames();
    return game.get<GameScene>();
}

GameScene& followNextButton(Game& game) {
    const engine::Ref<Controller::SceneBase> finished = &game.scene();
    game.tap("m_nextButton");
    const auto hasCome = [&] { return &game.scene() != finished && game.isAt<GameScene>(); };
    waitOrThrow(game, hasCome, kLongestOpeningSeconds, "the next stage did not open");
    game.frames();
    return game.get<GameScene>();
}

bool isAbout(const BaseCustomerSprite& customer) {
    if (const auto* bather = dynamic_cast<const UI::NormalCustomerSprite*>(&customer))
        return bather->isTouchable() && bather->getStatus() == _normal_customer_status::Walk;
    return dynamic_cast<const UI::TroubleCustomerSprite&>(customer).getStatus() == _trouble_customer_status::Walk;
}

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
    return *findCustomer(game, gender);
}

engine::Point poolCentre(Game& game, _game_gender pool) {
    return game.get<UI::RegularStageLayer>().getPoolLayer(pool)->getPoolCenter();
}

void dragToPool(Game& game, BaseCustomerSprite& customer, _game_gender pool) {
    game.drag(customer.getArmature()->worldBounds().center(), poolCentre(game, pool), kDragSeconds);
}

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
        engine::Point release = grip;
        for (const BaseCustomerSprite* held : game.findAll<UI::NormalCustomerSprite>()) {
            if (held->getTouch())
                release = poolCentre(game, held->getGender());
        }
        game.move(release);
        game.frames();
        game.up(release);
        return false;
    };
    waitOrThrow(game, serve, kLongestStageSeconds, "serving customers did not lead there");
}

} // namespace dev
