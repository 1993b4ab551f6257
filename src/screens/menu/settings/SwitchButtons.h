// The three switches of the settings. Each shows one of the audio manager's and hands every change to it, which applies
// and stores it. A switch finds the pictures of both its states when it is made, so that it does not load without them.
#pragma once

#include "engine/controls/Button.h"
#include "engine/layout/LayoutBinder.h"
#include "engine/render/SpriteFrame.h"

#include <array>
#include <string_view>

namespace UI {

class SwitchButton : public engine::Button, public engine::LayoutListener {
public:
    // Throws MissingAsset without its pictures.
    bool init();
    void onNodeLoaded(engine::Node* node) override;

protected:
    // `subject` names its four pictures: "img/SettingLayer/btn_<subject>_open.png", "..._close_h.png" and so on.
    explicit SwitchButton(std::string_view subject) : m_subject(subject) {}

private:
    virtual bool isOn() const = 0;
    virtual void setOn(bool on) = 0;

    void initButtonStatus();
    void touchUpInside();

    struct Pictures {
        engine::Ref<engine::SpriteFrame> normal, highlighted;
    };

    std::string_view m_subject;
    std::array<Pictures, 2> m_pictures; // Off, on.
};

class MusicButton : public SwitchButton {
public:
    MusicButton() : SwitchButton("bgm") {}

private:
    bool isOn() const override;
    void setOn(bool on) override;
};

class SoundButton : public SwitchButton {
public:
    SoundButton() : SwitchButton("sfx") {}

private:
    bool isOn() const override;
    void setOn(bool on) override;
};

class VibrateButton : public SwitchButton {
public:
    VibrateButton() : SwitchButton("vibration") {}

private:
    bool isOn() const override;
    void setOn(bool on) override;
};

} // namespace UI
