/*
 * Changes the sign's picture, caption and buff, either at once or at a moment in a light's
 * animation. Binding has to come first, then onNodeLoaded() fetches the pictures and sets the
 * first look; the setters use both without checking. The two onPick methods put the sign in its
 * earlier state and pass the change itself to doPreAnimation().
 */
#include "screens/menu/map/StartButton.h"

#include "engine/armature/Armature.h"
#include "engine/text/BitmapLabel.h"
#include "screens/menu/map/StageMapResourceHelper.h"

namespace UI {

using namespace engine;

namespace {

constexpr int kLightTag = 273;
constexpr Point kLightShift{10, -5};

} // namespace

void StartButton::bind(LayoutBinder& layout) {
    layout.member("m_text", m_text);
    layout.member("m_buff", m_buff);
    layout.member("m_buffDesc", m_buffDesc);
}

void StartButton::onNodeLoaded(Node*) {
    m_pictures = {.left = StageMapResourceHelper::frame("img/StageMap/btn_start_left.png"),
                  .right = StageMapResourceHelper::frame("img/StageMap/btn_start_right.png"),
                  .start = StageMapResourceHelper::frame("img/StageMap/txt_start.png"),
                  .resume = StageMapResourceHelper::frame("img/StageMap/txt_continue.png")};
    hideBuff();
    setTextStart();
    setVisible(false);
}

void StartButton::setLeft() {
    setFrame(*m_pictures.left);
}

void StartButton::setRight() {
    setFrame(*m_pictures.right);
}

void StartButton::setTextStart() {
    m_text->setFrame(*m_pictures.start);
}

void StartButton::setTextContinue() {
    m_text->setFrame(*m_pictures.resume);
}

void StartButton::showBuff(std::string_view text) {
    m_buffDesc->setString(text);
    m_buff->setVisible(true);
}

void StartButton::hideBuff() {
    m_buff->setVisible(false);
}

void StartButton::onPickBuff(std::string_view text) {
    // The text is set while the buff is hidden, so the reveal has only to show it.
    m_buffDesc->setString(text);
    hideBuff();
    doPreAnimation([this] { m_buff->setVisible(true); });
}

void StartButton::onPickContinueItem() {
    // Back to "start" first, so that the change to "continue" can be seen when the light reaches
    // it.
    setTextStart();
    doPreAnimation([this] { setTextContinue(); });
}

void StartButton::doPreAnimation(std::function<void()> reveal) {
    // A second pick during the animation replaces the light instead of adding another.
    removeChildByTag(kLightTag);
    Armature* light = StageMapResourceHelper::createArmature("start_light");
    if (!light)
        return;
    light->setTag(kLightTag);
    light->setAnchor(anchor());
    light->setPosition(anchorInPoints() - kLightShift);
    // The armature keeps the reveal until its animation reaches the frame event "show"; other
    // events are ignored. The callback is in place before the animation starts.
    light->animation().setFrameCallback([reveal = std::move(reveal)](Bone&, const std::string& event, int, int) {
        if (event == "show")
            reveal();
    });
    light->animation().playByIndex(0);
    addChild(light);
}

} // namespace UI
