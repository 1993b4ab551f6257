// Swaps one stage layer for another behind a white flash, while the game stands still. The game scene runs it in the
// stage layer's place; after a second it hands that place to the incoming layer.
#pragma once

#include "korvlib/events/Event.h"
#include "screens/stage/layers/StageLayer.h"

namespace Controller {

class GameScene;

class StageChangeHelper : public UI::StageLayer, public Korvlib::EventTarget {
public:
    StageChangeHelper(GameScene& scene, UI::StageLayer& incoming, UI::StageLayer& outgoing);

    void onEnter() override;

protected:
    void draw(const engine::DrawContext& context) override;

private:
    void startChangeStage();
    void fadeOutStageFinish() { m_drawn = m_incoming; }
    void fadeInStageFinish();

    GameScene& m_scene;
    engine::Ref<UI::StageLayer> m_incoming;
    engine::Ref<UI::StageLayer> m_outgoing;
    UI::StageLayer* m_drawn; // One of the two, which are no children.
    engine::Node* m_flash;
    engine::Node* m_animation;
};

} // namespace Controller
