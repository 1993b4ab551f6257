#include "ui/scenes/SceneBase.h"

#include "engine/actions/Actions.h"
#include "engine/controls/TableView.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Director.h"
#include "korvlib/text/StringHelper.h"
#include "online/clients/ClientBase.h"
#include "platform/analytics/LogHelper.h"
#include "platform/audio/AudioManager.h"
#include "ui/popups/PopUpLayers.h"
#include "ui/popups/ToolTipLayer.h"
#include "ui/resources/MissingAsset.h"
#include "ui/scenes/SceneManager.h"
#include "ui/touch/TouchBlocker.h"

#include <memory>
#include <utility>

namespace Controller {

using namespace engine;

namespace {

constexpr float kEnterSeconds = 0.5f;
constexpr float kExitSeconds = 0.3f;

constexpr int kConfirmZOrder = 100;
enum class ConfirmTag { CoinOrSoap = 1, Diamond = 2 };

// Every scene is its own kind unless it says otherwise, so a change to it is never refused as a repeat.
struct ConflictIds {
    int next = 0;
};

} // namespace

SceneBase::SceneBase()
    : m_sceneMaskLayer(make<UI::SceneMaskLayer>()), m_toolTipLayer(make<UI::ToolTipLayer>()),
      m_popUpMaskLayer(make<UI::PopUpMaskLayer>()), m_conflictId(singleton<ConflictIds>().next++) {}

SceneBase::~SceneBase() = default;

void SceneBase::prepare() {
    if (isPrepared()) {
        raisePreparedEvent();
    } else if (!m_refusal.empty()) {
        // Refused already, as it was prepared ahead of being shown: the log has its line, the player is told again
        // that it cannot open, and it is not built on again.
        UI::ToolTipLayer::show(localized("tip_files_missing"));
        raisePrepareFailedEvent({});
    } else {
        prepareStep([this] {
            initData();
            initUI();
        });
    }
}

// A damaged install: the scene stays unopened, and the player where they were. The report has told them why.
bool SceneBase::prepareStep(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const engine::MissingAsset& missing) {
        UI::reportMissing(Utils::LogHelper::clearClassName(getName()), missing);
        m_refusal = missing.what();
        m_dataReady = m_uiReady = false;
        raisePrepareFailedEvent({});
        return false;
    }
}

void SceneBase::raiseInitDataDoneEvent() {
    m_dataReady = true;
    raisePreparedEvent();
}

void SceneBase::raiseInitUIDoneEvent() {
    initNodesPosBeforeEnter();
    m_uiReady = true;
    raisePreparedEvent();
}

// A list that could make none of its rows fails the scene as a missing file would, however late its rows came.
void SceneBase::raisePreparedEvent() {
    if (isPrepared() && prepareStep([this] { engine::TableView::requireRows(*this); }))
        preparedEvent.fire(false);
}

// Whatever the scene had asked for, or listened to, would now reach a scene that never opened and may be half built.
void SceneBase::raisePrepareFailedEvent(const std::string& message) {
    cutOff(*this);
    prepareFailedEvent.fire(message);
}

void SceneBase::cutOff(Node& node) {
    if (auto* target = dynamic_cast<Korvlib::EventTarget*>(&node))
        target->removeFromAllConnectedEvents();
    for (const Ref<Node>& child : std::vector(node.children()))
        cutOff(*child);
}

void SceneBase::raiseEnteredEvent() {
    enteredEvent.fire(false);
}

void SceneBase::raiseExitedEvent() {
    exitedEvent.fire(false);
}

void SceneBase::initNodesPosBeforeEnter() {
    m_sliders.clear();
    for (const auto& [edge, listNodes] : {std::pair{Edge::Left, &SceneBase::initLeftNodes},
                                          {Edge::Right, &SceneBase::initRightNodes},
                                          {Edge::Top, &SceneBase::initTopNodes},
                                          {Edge::Bottom, &SceneBase::initBottomNodes}}) {
        Nodes nodes;
        (this->*listNodes)(nodes);
        std::erase(nodes, nullptr);
        for (Node* node : nodes) {
            m_sliders.push_back({node, edge, positionBeyond(edge, *node), node->position()});
            node->setPosition(m_sliders.back().startPosition);
        }
    }
}

// The node's content box, as the screen shows it after its own and its parents' places and scales, moves just past the
// edge. So a layer that is placed by its corner waits as wholly off screen as a sprite that is placed by its anchor,
// and a node in a moved or scaled parent goes as far as it must and no further.
Point SceneBase::positionBeyond(Edge edge, const Node& node) {
    const Size window = Director::shared().winSize();
    const Rect box = node.worldBounds();
    Point shift;
    switch (edge) {
    case Edge::Left: shift.x = -box.maxX(); break;
    case Edge::Right: shift.x = window.width - box.minX(); break;
    case Edge::Top: shift.y = window.height - box.minY(); break;
    case Edge::Bottom: shift.y = -box.maxY(); break;
    }
    const Node* parent = node.parent();
    const Point place = node.position();
    const Point beyond = parent ? parent->convertToLocal(parent->convertToWorld(place) + shift) : place + shift;
    const bool sideways = edge == Edge::Left || edge == Edge::Right;
    return sideways ? Point{beyond.x, place.y} : Point{place.x, beyond.y};
}

Action* SceneBase::enterVertically(Point place) const {
    return act::exponentialOut(act::moveTo(kEnterSeconds, place));
}

void SceneBase::playEnterAnimation() {
    if (m_sliders.empty())
        return raiseEnteredEvent();

    for (const Slider& slider : m_sliders) {
        const bool sideways = slider.edge == Edge::Left || slider.edge == Edge::Right;
        Action* slide = sideways ? act::backOut(act::moveTo(kEnterSeconds, slider.finalPosition))
                                 : enterVertically(slider.finalPosition);
        slider.node->runAction(act::sequence(
            {act::call([this] { ++m_enterAnimationCount; }), slide, act::call(this, &SceneBase::onEnterAnimationEnd)}));
    }
}

void SceneBase::onEnterAnimationEnd() {
    if (--m_enterAnimationCount == 0)
        raiseEnteredEvent();
}

void SceneBase::playExitAnimation() {
    if (m_sliders.empty())
        return raiseExitedEvent();

    m_exitAnimationCount = 0;
    for (const Slider& slider : m_sliders) {
        slider.node->runAction(act::sequence({act::call([this] { ++m_exitAnimationCount; }),
                                              act::moveTo(kExitSeconds, slider.startPosition),
                                              act::call(this, &SceneBase::onExitAnimationEnd)}));
    }
}

void SceneBase::onExitAnimationEnd() {
    if (--m_exitAnimationCount == 0)
        raiseExitedEvent();
}

void SceneBase::showTips(const std::string& text, int milliseconds) {
    m_toolTipLayer->showAndHide(*this, text, milliseconds, UI::Modal::No);
}

void SceneBase::showTipsForever(const std::string& text, int delayMilliseconds) {
    m_toolTipLayer->showDelay(*this, text, delayMilliseconds, UI::Modal::Yes);
}

void SceneBase::hideTips() {
    m_toolTipLayer->hide();
}

void SceneBase::hideTipsNow() {
    m_toolTipLayer->hideNow();
}

void SceneBase::showNetworkingTip(float delayMilliseconds) {
    showTipsForever(localized("loading"), static_cast<int>(delayMilliseconds));
}

void SceneBase::showNetworkRequestFailTip() {
    SceneManager::sharedSceneManager().hideTips();
    SceneManager::sharedSceneManager().showTips(localized("tip_request_failed"));
}

void SceneBase::enableTouches(bool enabled) {
    if (std::exchange(m_touchesEnabled, enabled) == enabled)
        return;
    if (enabled)
        removeChild(m_sceneMaskLayer);
    else
        addChild(m_sceneMaskLayer);
}

void SceneBase::showPopUpMask(Node& host, int zOrder) {
    hidePopUpMask();
    host.addChild(m_popUpMaskLayer, zOrder);
}

void SceneBase::showNotEnoughCoin(int missing) {
    offerMarket(Market::Coin, localized("coin_not_enough", missing));
}

void SceneBase::showNotEnoughDiamond(int missing) {
    offerMarket(Market::Diamond, localized("diamond_not_enough", missing));
}

void SceneBase::showNotEnoughSoap() {
    offerMarket(Market::Soap, localized("soap_not_enough"));
}

void SceneBase::offerMarket(Market market, const std::string& message) {
    auto* confirm = UI::ConfirmLayer::createFromLayoutIfPresent(localized("buy_tips"), message, localized("confirm"),
                                                                localized("cancel"));
    if (!confirm)
        return;
    confirm->yesEvent.connect(this, [market] { SceneManager::sharedSceneManager().openMarket(market); });
    addChild(confirm, kConfirmZOrder, market == Market::Diamond ? ConfirmTag::Diamond : ConfirmTag::CoinOrSoap);
}

// Waiting for the server.

void SceneBase::awaitPreparation(Model::ClientBase& client, int requests, std::string message) {
    struct Wait {
        int requests;
        std::string message;
        bool ended = false;
    };
    const auto wait = std::make_shared<Wait>(Wait{requests, std::move(message)});
    const auto end = [this, wait](const std::string& failure) {
        if (!std::exchange(wait->ended, true) && !isPrepared())
            raisePrepareFailedEvent(failure);
    };
    client.errorEvent.connect(this, [end](const WebSocketNS::ErrorData& error) {
        if (error.code == WebSocketNS::_ErrorCode::TimeOut)
            end(error.message);
    });
    client.requestFinishedEvent.connect(this, [end, wait] {
        if (--wait->requests == 0)
            end(wait->message.empty() ? localized("tip_request_failed") : wait->message);
    });
}

void SceneBase::playButtonClickedSfx() {
    Utils::AudioManager::sharedAudioManager().playEffect(AUDIO_ID::ButtonClicked);
}

void SceneBase::onEnter() {
    Scene::onEnter();
    if (isPrepared() && !std::exchange(m_entered, true))
        onFirstEnter();
}

// A tip without its box is told as its scene is left: by then a screen refused for the same file has told it.
void SceneBase::onExit() {
    m_toolTipLayer->tellPlainBox();
    hideTipsNow();
    Scene::onExit();
}

} // namespace Controller
