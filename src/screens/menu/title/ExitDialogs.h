// The two dialogs that ask before the program ends.
#pragma once

#include "engine/layout/LayoutBinder.h"
#include "engine/scene/Layer.h"

namespace engine {
class Button;
}

namespace UI {

// Shown over the scene's pop-up mask. Its opener keeps it, and may add it again after the player has resumed.
class ExitGameLayer : public engine::Layer, public engine::LayoutBindable, public engine::LayoutListener {
public:
    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;

private:
    void onBtnExitUpInside();
    void onBtnResumeUpInside();

    engine::Button* m_btnExit = nullptr;
    engine::Button* m_btnResume = nullptr;
};

// Needs no mask: it takes every touch that its buttons leave.
class QuitGameLayer : public engine::Layer, public engine::LayoutBindable, public engine::LayoutListener {
public:
    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;

    bool onTouchBegan(engine::Touch&) override { return true; }

private:
    void onBtnCancleUpInside(engine::ControlEvent event);
    void onBtnQuitUpInside(engine::ControlEvent event);

    engine::Button* m_btnCancle = nullptr;
    engine::Button* m_btnQuit = nullptr;
};

} // namespace UI
