// How to play, as one long picture with a scroll bar beside it. No screen of this edition opens it.
#pragma once

#include "engine/controls/ScrollView.h"
#include "screens/menu/MenuScenes.h"
#include "ui/tables/ScrollBar.h"

namespace UI {

class HelpScrollLayer : public engine::Layer, public engine::LayoutListener, private engine::ScrollViewDelegate {
public:
    void onNodeLoaded(engine::Node* node) override;

    // With 0 at the picture's top, and 1 at its bottom.
    Korvlib::Event<float> scrolledEvent;

private:
    void scrollViewDidScroll(engine::ScrollView& view) override;
};

class HelpScrollBar : public ScrollBar {
private:
    void initPos() override;
    void initBar() override;
};

class HelpLayer : public engine::Layer, public engine::LayoutBindable, public engine::LayoutListener {
public:
    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;

private:
    void onBtnBackUpInside();

    HelpScrollLayer* m_scrollLayer = nullptr;
    ScrollBar* m_scrollBar = nullptr;
};

} // namespace UI

namespace Controller {

class HelpScene : public PageScene {
public:
    HelpScene() : PageScene("HelpUI") {}

    std::string_view getName() const override { return "PN10Controller9HelpSceneE"; }
};

} // namespace Controller
