/*
 * Shows the result panel on a bare test scene and swaps it for a new one at each press of its
 * buttons. init() puts up the first panel through showResult(), and onBtnUpInside() goes through
 * the same method afterwards. The remaining entries stand apart and open a gauge game, end the
 * program, read the stage list or try a payment.
 */
#include "screens/testbed/DevTestLayer.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "korvlib/config/ConfigManager.h"
#include "platform/sdk/KavloSdkWrapper.h"
#include "rules/stages/StageConfigManager.h"
#include "screens/minigames/gauges/ThermometerScene.h"
#include "screens/minigames/gauges/ThrowSoapScene.h"
#include "screens/stage/result/GameResultLayer.h"
#include "ui/resources/MissingAsset.h"

using namespace engine;

namespace {

constexpr int kResultTag = 1;
constexpr int kFirstScore = 12345;
constexpr int kLaterScore = 100;
constexpr int kTestProduct = 6;

} // namespace

Scene* DevTestLayer::scene() {
    auto* scene = make<Scene>();
    scene->addChild(create<DevTestLayer>());
    return scene;
}

bool DevTestLayer::init() {
    // The first panel is a loss, and if it cannot be made the layer's own init fails with it.
    return showResult(false, kFirstScore);
}

void DevTestLayer::bind(LayoutBinder& layout) {
    // Both buttons lead to one handler, so restart and back do the same here.
    layout.handler("onRestartBtnUpinside", this, &DevTestLayer::onBtnUpInside);
    layout.handler("onBackBtnUpinside", this, &DevTestLayer::onBtnUpInside);
}

void DevTestLayer::onBtnUpInside(ControlEvent event) {
    if (event != ControlEvent::TouchUpInside)
        return;
    log::debug("clicked");
    // The old panel goes first, because the new one takes the same tag.
    removeChildByTag(kResultTag);
    // The exchange hands over the old value and stores its opposite: the flag starts true, so the
    // first press shows a win and leaves false, and the second shows a loss and leaves true.
    showResult(std::exchange(m_nextIsSuccess, !m_nextIsSuccess), kLaterScore);
}

bool DevTestLayer::showResult(bool success, int score) {
    auto* result = success ? UI::GameResultLayer::createSuccessResultLayer(this)
                           : UI::GameResultLayer::createFailedResultLayer(this);
    if (!result)
        return false;
    result->setScore(score);
    addChild(result, 0, kResultTag);
    result->doAnimation();
    return true;
}

void DevTestLayer::menuGameTwoCallback() {
    Director::shared().pushScene(Controller::ThermometerScene::scene());
}

void DevTestLayer::menuGameThreeCallback() {
    Director::shared().pushScene(Controller::ThrowSoapScene::create());
}

void DevTestLayer::menuCloseCallback() {
    Director::shared().end();
}

void DevTestLayer::testReadConfigFile() {
    try {
        Korvlib::ConfigManager::sharedConfigManager().readConfIfPresent("conf/Stage/stages.conf",
                                                                        &Model::StagesConfigParser::getStagesConfig);
    } catch (const engine::MissingAsset& missing) {
        UI::reportMissing("The list of rounds", missing);
    }
}

void DevTestLayer::onUserLogin(const Data::KavloUser&) {
    // The user is not looked at: the call alone starts the payment.
    KavloSdkWrapper::sharedKavloSdkWrapper().pay(kTestProduct);
}
