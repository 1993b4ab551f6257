/*
 * Runs on/off buttons whose state lives in the audio manager, not in the button. init finds the
 * pictures and shows the current state; each tap then sets the opposite of isOn and draws the
 * button again. The subclasses only tie isOn and setOn to one setting each.
 */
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

// The pictures give the switch its size, which the layout that places it then has.
bool SwitchButton::init() {
    // The bool is also the index, 0 for off and 1 for on. For "bgm" the second pass finds
    // btn_bgm_open.png and btn_bgm_open_h.png.
    for (const bool on : {false, true}) {
        const std::string picture = fmt::format("img/SettingLayer/btn_{}_{}", m_subject, on ? "open" : "close");
        m_pictures[on] = {&frameOf(kSheet, picture + ".png"), &frameOf(kSheet, picture + "_h.png")};
    }
    // This calls the subclass's isOn, which could not be reached from this class's constructor.
    initButtonStatus();
    return true;
}

void SwitchButton::onNodeLoaded(Node*) {
    setTouchPriority(kPauseButtonPriority);
    addHandler(ControlEvent::TouchDown, [](Node*, ControlEvent) { audio().playButtonClickedSfx(); });
    addHandler(ControlEvent::TouchUpInside, this, &SwitchButton::touchUpInside);
}

void SwitchButton::initButtonStatus() {
    const Pictures& pictures = m_pictures[isOn()];
    // All of these change together, or the button would show the old setting in one of its states.
    for (const ControlState state : {ControlState::Normal, ControlState::Disabled, ControlState::Selected})
        setBackground(state, pictures.normal.get());
    setBackground(ControlState::Highlighted, pictures.highlighted.get());
}

void SwitchButton::touchUpInside() {
    setOn(!isOn());
    // Asks isOn again, so the picture follows what the manager holds and not what was requested.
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
    // Comes after the change, so the click is played under the new setting and lets the player
    // hear sound that was just turned on.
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
