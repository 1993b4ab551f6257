#include "ui/popups/ToolTipLayer.h"

#include "engine/actions/Actions.h"
#include "engine/controls/NineSlice.h"
#include "engine/core/Log.h"
#include "engine/core/MissingAsset.h"
#include "engine/render/SpriteFrame.h"
#include "engine/text/Label.h"
#include "ui/resources/SharedAssets.h"
#include "ui/scenes/SceneManager.h"
#include "ui/touch/TouchBlocker.h"

#include <utility>

namespace UI {

using namespace engine;

namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kFontSize = 20;
constexpr Size kPadding{70, 40};
constexpr const char* kBoxFrame = "img/Common/bg_tips_13_12_1_1.png";
constexpr Rect kStretchedPart{{13, 12}, {1, 1}};
constexpr Color kPlainBoxColor = Color::hex(0x3d2417);

constexpr int kMaskZOrder = 0;
constexpr int kBoxZOrder = 1;
constexpr int kLabelZOrder = 2;
constexpr int kTipZOrder = 10000;

// Every scene makes its tip as it is made, and the tip is what tells the player that a file is missing. Without the
// box's picture a plain box of its colour stands in, rather than no scene at all; `missing` then says why.
Node* tipBox(std::optional<MissingAsset>& missing) {
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    try {
        frames.addSheet(kCommonSheet);
        if (frames.findOrThrow(kBoxFrame))
            return NineSlice::fromFrame(kBoxFrame, kStretchedPart);
        missing.emplace(kBoxFrame, fmt::format("the tips' box is missing from {}", kCommonSheet));
    } catch (const MissingAsset& absent) {
        missing = absent;
    }
    auto* plain = make<ColorLayer>(kPlainBoxColor);
    plain->setIgnoreAnchor(false); // Centred, as the nine slice is.
    return plain;
}

// The tip's text, with the game's font if it can be read; `missing` says why not.
Label* tipLabel(std::optional<MissingAsset>& missing) {
    auto* label = make<Label>();
    try {
        label->setFont(kTextFont);
    } catch (const MissingAsset& absent) {
        missing = absent;
    }
    label->setFontSize(kFontSize);
    label->setColor(kWhite);
    return label;
}

} // namespace

void ToolTipLayer::show(const std::string& text) {
    Controller::SceneManager::sharedSceneManager().showTips(text);
}

ToolTipLayer::ToolTipLayer()
    : m_background(tipBox(m_untoldBox)), m_label(tipLabel(m_untoldFont)), m_maskLayer(make<PopUpMaskLayer>()) {
    m_background->setPosition(anchorInPoints());
    m_label->setPosition(anchorInPoints());
    addChild(m_background, kBoxZOrder);
    addChild(m_label, kLabelZOrder);
}

// A tip that goes before its scene was ever left, or that belongs to none, tells the file all the same.
ToolTipLayer::~ToolTipLayer() {
    tellPlainBox();
}

void ToolTipLayer::setMessage(const std::string& text) {
    m_label->setString(text);
    const Size size = m_label->contentSize();
    m_background->setContentSize({size.width + kPadding.width, size.height + kPadding.height});
    setContentSize(m_background->contentSize());
}

// A new tip also cancels the timed hiding of the one it replaces, which would otherwise cut the new one short.
void ToolTipLayer::showDelay(Node& parent, const std::string& text, int delayMilliseconds, Modal modal) {
    hideNow();
    setMessage(text);

    const float delay = static_cast<float>(delayMilliseconds) / 1000;
    const auto reveal = [delay](Node& node, std::uint8_t opacity, float fadeSeconds) {
        node.setOpacity(delay > 0 ? 0 : opacity);
        if (delay > 0)
            node.runAction(act::sequence({act::wait(delay), act::fadeTo(fadeSeconds, opacity)}));
    };
    reveal(*m_background, kOpaque, kFadeSeconds);
    reveal(*m_label, kOpaque, kFadeSeconds);
    if (modal == Modal::Yes) {
        addChild(m_maskLayer, kMaskZOrder);
        reveal(*m_maskLayer, PopUpMaskLayer::kOpacity, 0);
    }
    parent.addChild(this, kTipZOrder);
}

void ToolTipLayer::tellPlainBox(const MissingAsset& missing) {
    if (!isFirstTelling(missing.file()))
        return;
    if (missing.file() == kBoxFrame)
        log::error("{}: {}", kBoxFrame, missing.detail());
    else
        log::error("{}; the tips' box is left out", missing.what());
}

void ToolTipLayer::tellPlainBox() {
    if (m_untoldBox)
        tellPlainBox(*std::exchange(m_untoldBox, std::nullopt));
    if (m_untoldFont) {
        const MissingAsset font = *std::exchange(m_untoldFont, std::nullopt);
        if (isFirstTelling(font.file()))
            log::error("{}", font.what());
    }
}

void ToolTipLayer::showAndHide(Node& parent, const std::string& text, int milliseconds, Modal modal) {
    show(parent, text, modal);
    scheduleOnce(&ToolTipLayer::hide, static_cast<float>(milliseconds) / 1000 + kFadeSeconds);
}

// The fade starts from the present opacity, so that a tip which has not yet appeared does not flash up as it goes.
void ToolTipLayer::hide() {
    if (!parent())
        return;
    m_background->stopAllActions();
    m_label->stopAllActions();
    m_background->runAction(act::fadeTo(kFadeSeconds, 0));
    m_label->runAction(act::sequence({act::fadeTo(kFadeSeconds, 0), act::call(this, &ToolTipLayer::hideNow)}));
}

void ToolTipLayer::hideNow() {
    unschedule(&ToolTipLayer::hide);
    remove();
}

void ToolTipLayer::remove() {
    m_background->stopAllActions();
    m_label->stopAllActions();
    m_maskLayer->removeFromParent();
    removeFromParentAndCleanup(false);
}

} // namespace UI
