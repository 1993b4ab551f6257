/*
 * Moves a sheet of water three screens tall up or down past the screen, with bursts of bubbles
 * sweeping the same way. Both directions run on two clocks: an action sequence moves the water,
 * shows the stage number and reports the end, while a scheduled update steps m_counter through the
 * bands and fills each with bubbles. The labels are built hidden and appear when an animation
 * calls for them. Since the water rests below the screen until then, a curtain waiting in
 * doCloseAnimationDelay() shows nothing.
 */
#include "screens/stage/overlays/FogLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "korvlib/random/Random.h"
#include "korvlib/screen/ScreenHelper.h"
#include "korvlib/text/StringHelper.h"
#include "ui/resources/LateAsset.h"
#include "ui/resources/SharedAssets.h"

#include <fmt/format.h>

#include <cmath>

namespace UI {

using namespace engine;
using Korvlib::Random;
using Utils::ScreenHelper;

namespace {

// The curtain that closes a stage comes at a touch on its result, and its bubbles on a timer.
const LatePicture kWavesPicture{ShownIn::Stage, "img/GameScene/common/waves.png"};
const LatePicture kBubblePicture{ShownIn::Stage, "img/GameScene/common/bubble.png"};
const LateFont kNumberFont{ShownIn::Stage, "fonts/translayer_tips.fnt"};

constexpr float kWavesScreens = 3; // The water's height.
constexpr float kOpenDelay = 0.2f;
constexpr float kTravelSeconds = 1;

constexpr float kLoadingFontSize = 22;
constexpr float kLoadingWidth = 200;
constexpr Point kLoadingOffset{0, 60};
constexpr Point kStageOffset{0, 30};
constexpr float kStageScale = 1.2f;

constexpr float kBubbleInterval = 1.0f / 30;
constexpr int kTopBand = 10;
constexpr float kBandsPerScreen = 12;
constexpr int kFewestBubbles = 25;
constexpr float kExtraBubbles = 10;
constexpr float kExtraBubbleSeconds = 0.3f;
constexpr float kBubbleScaleSpread = 0.5f;
constexpr float kBubbleScaleFold = 0.2f; // Scales below it are folded back above it.
constexpr float kSmallestBubbleScale = 0.1f;

} // namespace

FogLayer::FogLayer(Data::StageInfo stage) : TouchBlocker(kCurtainPriority), m_bubbles(make<Node>()) {
    initWaves();
    addChild(m_bubbles);
    initLabels(stage);
}

void FogLayer::initWaves() {
    m_waves = make<Sprite>();
    m_waves->setFile(kWavesPicture.file());
    // The rectangle below is as wide as the screen, so a narrower picture has to repeat sideways
    // to fill it.
    m_waves->texture()->setSampling({.repeatX = true});
    m_waves->setTextureRect({{}, {contentSize().width, kWavesScreens * contentSize().height}});
    // Anchored by its top left corner, the sheet's y is the water line: at 0 all of it lies below
    // the screen, and at its full height of three screens its bottom edge meets the screen's.
    m_waves->setAnchor({0, 1});
    addChild(m_waves);
}

void FogLayer::initLabels(Data::StageInfo stage) {
    Label* loading = textLabel(localized("loading"), kLoadingFontSize);
    loading->setWrapWidth(kLoadingWidth);
    loading->setAlignment(TextAlignment::Center);
    loading->setPosition(ScreenHelper::getBottomCenterPoint() + kLoadingOffset);
    m_loadingLabel = loading;

    auto* number = make<BitmapLabel>();
    number->setFontFile(kNumberFont.file());
    // Both numbers count from zero inside the game, so stage 0, section 2 reads "1 - 3".
    number->setString(fmt::format("{} - {}", stage.getStageIndex() + 1, stage.getSection() + 1));
    number->setPosition(ScreenHelper::getCenterPoint() + kStageOffset);
    number->setScale(kStageScale);
    m_stageLabel = number;

    for (Node* label : {m_loadingLabel, m_stageLabel}) {
        label->setVisible(false);
        addChild(label);
    }
}

void FogLayer::doOpenAnimation() {
    // Both labels can show at once, since the water starts out covering the whole screen.
    m_stageLabel->setVisible(true);
    m_loadingLabel->setVisible(true);
    // openUpdate() counts down before it draws, so the bands run from 9 to 0, top to bottom.
    m_counter = kTopBand;
    m_waves->setPosition({0, m_waves->contentSize().height});
    m_waves->runAction(act::sequence({act::wait(kOpenDelay), act::call(this, &FogLayer::startOpenUpdate),
                                      act::moveTo(kTravelSeconds, {}), act::call(this, &FogLayer::onOpenComplete)}));
}

void FogLayer::doCloseAnimation() {
    m_loadingLabel->setVisible(true);
    // closeUpdate() counts up before it draws, so the bands run from 1 to 10, bottom to top.
    m_counter = 0;
    schedule(&FogLayer::closeUpdate, kBubbleInterval, kTopBand);

    // The time the water line takes to climb the first of its three screens, a third of a second.
    // The stage number waits for that moment, when the screen is covered. The other two screens
    // take the remaining two thirds, which keeps the speed even.
    constexpr float kFloodSeconds = kTravelSeconds / kWavesScreens;
    m_waves->setPosition({});
    m_waves->runAction(act::sequence({act::moveTo(kFloodSeconds, {0, ScreenHelper::getSize().height}),
                                      act::call([this] { m_stageLabel->setVisible(true); }),
                                      act::moveTo(kTravelSeconds - kFloodSeconds, {0, m_waves->contentSize().height}),
                                      act::call(this, &FogLayer::onCloseComplete)}));
}

void FogLayer::startOpenUpdate() {
    schedule(&FogLayer::openUpdate, kBubbleInterval, kTopBand);
}

void FogLayer::openUpdate() {
    // The test keeps a run beyond the last band from making bubbles below the screen.
    if (--m_counter >= 0)
        createBubble();
}

void FogLayer::closeUpdate() {
    if (++m_counter <= kTopBand)
        createBubble();
}

void FogLayer::onOpenComplete() {
    setVisible(false);
    // Listeners are told while the curtain is still in the scene. Removal comes last because it
    // may release the curtain, so nothing after it may touch a member.
    openDoneEvent.fire(0);
    removeFromParent();
}

void FogLayer::createBubble() {
    for (int left = getNumByCounter(); left > 0; --left) {
        Sprite* bubble = kBubblePicture.sprite();
        const float scale = getBubbleScale();
        bubble->setScale(scale);
        // Bigger bubbles last longer: a scale of 0.1 fades in 0.4 seconds and one of 0.4 in 0.7.
        // Each then removes itself, so m_bubbles does not fill up.
        bubble->runAction(act::sequence({act::fadeOut(scale + kExtraBubbleSeconds), act::removeSelf()}));
        bubble->setPosition(getBubblePoint());
        m_bubbles->addChild(bubble);
    }
}

int FogLayer::getNumByCounter() {
    // The cast drops the fraction: 0.57 gives 5 extra, and so 30 bubbles.
    return kFewestBubbles + static_cast<int>(Random::getFraction() * kExtraBubbles);
}

// From 0.1 to 0.4, with the smaller sizes twice as likely.
float FogLayer::getBubbleScale() {
    // A fraction of 0 gives 0.3, 0.4 gives the smallest, 0.1, and 1 gives 0.4.
    return std::abs(Random::getFraction() * kBubbleScaleSpread - kBubbleScaleFold) + kSmallestBubbleScale;
}

Point FogLayer::getBubblePoint() const {
    const float band = contentSize().height / kBandsPerScreen;
    const float x = Random::getFraction() * contentSize().width;
    // A band is a twelfth of the screen's height. Counter 0 fills the second twelfth from the
    // bottom, and counter 10 the topmost.
    const float y = (Random::getFraction() + static_cast<float>(m_counter + 1)) * band;
    return {std::trunc(x), std::trunc(y)};
}

} // namespace UI
