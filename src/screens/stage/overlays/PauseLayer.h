// The pause menu. It keeps every touch from the stage; the handlers of its two buttons are the owner's. A game builds
// it while it prepares and keeps it, so that a game which could not show it does not start (MissingAsset).
#pragma once

#include "engine/layout/LayoutBinder.h"
#include "ui/touch/TouchBlocker.h"

namespace engine {
class Button;
}

namespace UI {

class PauseLayer : public TouchBlocker, public engine::LayoutBindable, public engine::LayoutListener {
public:
    static PauseLayer& createWithOwner(engine::Object* owner);

    PauseLayer() : TouchBlocker(kStageOverlayPriority) {}

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;

private:
    engine::Button* m_btnResume = nullptr;
    engine::Button* m_btnExit = nullptr;
};

} // namespace UI
