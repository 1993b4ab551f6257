// The settings, which the main menu pushes, and the about page behind them.
#pragma once

#include "screens/menu/MenuScenes.h"

namespace UI {

class SettingLayer : public engine::Layer, public engine::LayoutBindable {
public:
    // The layout's buttons must carry these numbers as their tags, since buttonSelector casts the
    // sender's tag to this type.
    enum class ButtonTag { Back = 1, About = 2 };

    void bind(engine::LayoutBinder& layout) override;

private:
    void buttonSelector(engine::Node* sender);
};

class AboutLayer : public engine::Layer, public engine::LayoutBindable {
public:
    // Separate from the settings' own type, though Back is 1 in both.
    enum class ButtonTag { Back = 1 };

    void bind(engine::LayoutBinder& layout) override;

private:
    void buttonSelector(engine::Node* sender);
};

} // namespace UI

namespace Controller {

class SettingScene : public PageScene {
public:
    // Makes a new scene at each call, so nothing is kept from an earlier visit to the page.
    static SettingScene* create() { return engine::make<SettingScene>(); }

    SettingScene() : PageScene("ccb/SettingLayer") {}

    std::string_view getName() const override { return "SettingScene"; }
};

// Pushed by SettingLayer, so the settings lie under it on the scene stack and show again when it
// is popped.
class AboutScene : public PageScene {
public:
    static AboutScene* create() { return engine::make<AboutScene>(); }

    AboutScene() : PageScene("ccb/AboutLayer") {}

    std::string_view getName() const override { return "AboutScene"; }
};

} // namespace Controller
