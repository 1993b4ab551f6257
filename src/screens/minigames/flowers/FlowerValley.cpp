/*
 * Joins the rules of the game to what is on the screen. init loads the layout, checks the late
 * assets and then starts the game. From there each wave that the stage announces becomes a
 * FlowerLayer, whose touch comes back to onFlowerTouched; the ring's distance decides the result,
 * which is told both to the flower and to the game.
 */
#include "screens/minigames/flowers/FlowerValley.h"

#include "engine/scene/Director.h"
#include "screens/minigames/flowers/FlowerLayer.h"
#include "screens/minigames/flowers/FlowerValleyUILayer.h"
#include "screens/stage/overlays/PauseLayer.h"
#include "ui/resources/LateAsset.h"
#include "ui/resources/LayoutFileHelper.h"

#include <fmt/format.h>

namespace Controller {

using namespace engine;

namespace {

constexpr const char* kLayout = "SmallGame/FlowerValley";

} // namespace

FlowerValley* FlowerValley::create() {
    return UI::createOrNull("the flower valley", []() -> FlowerValley& {
        auto* valley = make<FlowerValley>();
        valley->init();
        return *valley;
    });
}

FlowerValley::~FlowerValley() {
    UI::LateAsset::releaseAll(UI::ShownIn::FlowerValley);
}

// Everything that the game shows later, its flowers and its pause menu, is made or checked here.
void FlowerValley::init() {
    addChild(&UI::LayoutFileHelper::create(kLayout, this));
    // bind takes m_uiLayer as optional, so its absence has to be caught here, before initGame uses
    // the pointer.
    UI::required(m_uiLayer, fmt::format("{}.xml (its m_uiLayer)", kLayout));
    UI::LateAsset::checkAll(UI::ShownIn::FlowerValley, 0);
    m_flowers = make<Layer>();
    addChild(m_flowers);
    // The menu is outside the scene's tree except during a pause, so the Ref is what keeps it
    // between pauses.
    m_pauseLayer = &UI::PauseLayer::createWithOwner(this);
    initGame();
    scheduleUpdate();
}

void FlowerValley::bind(LayoutBinder& layout) {
    // The action is copied into the handler, which is called after bind has returned; the
    // reference to the layout is used only while bind runs.
    const auto onUpInside = [&layout](const char* name, auto action) {
        layout.handler(name, [action](Node*, ControlEvent event) {
            if (event == ControlEvent::TouchUpInside)
                action();
        });
    };
    layout.optionalMember("m_uiLayer", m_uiLayer);
    onUpInside("onBtnPauseUpInside", [this] { pauseGame(); });
    onUpInside("onBtnResumeUpInside", [this] { resumeGame(); });
    onUpInside("onBtnExitUpInside", [] { Director::shared().popScene(); });
}

void FlowerValley::initGame() {
    // The stage is asked for only after the configuration is loaded, and start comes last, so that
    // a wave announced by it already finds its listener.
    m_game.loadConfig();
    m_game.onSuccessRate.connect(this, [this](int rate) { m_uiLayer->setProgress(rate); });
    m_game.getStage()->onFlowerWave.connect(this, &FlowerValley::onCreateFlower);
    m_uiLayer->setAim(m_game.getStage()->getAim());
    m_game.start();
}

void FlowerValley::onCreateFlower(const Model::FlowerWave* wave) {
    auto* flower = make<UI::FlowerLayer>(*wave);
    flower->touchedEvent.connect(this, &FlowerValley::onFlowerTouched);
    m_flowers->addChild(flower);
}

void FlowerValley::onFlowerTouched(UI::FlowerLayer* flower) {
    // With a threshold of 10, a ring 9.8 points off is cut to 9 and succeeds, while one exactly 10
    // points off fails.
    if (flower->getDis() < static_cast<float>(m_game.getStage()->getThreshold())) {
        flower->playSuccessAnimation();
        m_game.waveSuccess();
    } else {
        flower->playFailAnimation();
        m_game.waveFail();
    }
}

void FlowerValley::pauseGame() {
    m_game.pause();
    addChild(m_pauseLayer);
    // Flowers shrink by their own scheduled updates and not through m_game, so each must be halted
    // as well.
    for (const auto& flower : m_flowers->children())
        flower->pause();
}

void FlowerValley::resumeGame() {
    m_game.resume();
    removeChild(m_pauseLayer);
    for (const auto& flower : m_flowers->children())
        flower->resume();
}

} // namespace Controller
