#include "screens/menu/settings/SwitchButtons.h"

#include "platform/audio/AudioManager.h"
#include "ui/resources/SharedAssets.h"
#include "ui/touch/TouchPriority.h"

#include <fmt/format.h>

namespace UI {

using namespace engine;

namespace {

constexpr const char* kSheet = "img/SettingLayer.plist";
constexpr int kTrialVibrationMilliseconds = 1;

Utils::AudioManager& audio() {
    return Utils::AudioManager::sharedAudioManager();
}

} // namespace

void SwitchButton::onNodeLoaded(Node*) {
    setTouchPriority(kPauseButtonPriority);
    initButtonStatus();
    addHandler(ControlEvent::TouchDown, [](Node*, ControlEvent) { audio().playButtonClickedSfx(); });
    addHandler(ControlEvent::TouchUpInside, this, &SwitchButton::touchUpInside);
}

void SwitchButton::initButtonStatus() {
    const std::string picture = fmt::format("img/SettingLayer/btn_{}_{}", m_subject, isOn() ? "open" : "close");
    for (const ControlState state : {ControlState::Normal, ControlState::Disabled, ControlState::Selected})
        setBackground(state, frameOf(kSheet, picture + ".png"));
    setBackground(ControlState::Highlighted, frameOf(kSheet, picture + "_h.png"));
}

void SwitchButton::touchUpInside() {
    setOn(!isOn());
    initButtonStatus();
}

bool MusicButton::isOn() const {
    return audio().isMusicOn();
}

void MusicButton::setOn(bool on) {
    audio().setMusicOn(on);
}

bool SoundButton::isOn() const {
    return audio().isSoundOn();
}

void SoundButton::setOn(bool on) {
    audio().setSoundOn(on);
    audio().playButtonClickedSfx();
}

bool VibrateButton::isOn() const {
    return audio().isVibrateOn();
}

void VibrateButton::setOn(bool on) {
    audio().setVibrateOn(on);
    if (on)
        audio().vibrate(kTrialVibrationMilliseconds);
}

} // namespace UI
