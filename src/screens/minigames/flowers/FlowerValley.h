// The flower valley: flowers open one after another, and each must be touched just as its ring closes on it. It runs on
// the director's own stack, outside the scene manager.
#pragma once

#include "engine/controls/ControlEvent.h"
#include "engine/layout/LayoutBinder.h"
#include "engine/scene/Layer.h"
#include "rules/minigames/FlowerValleyGame.h"

namespace UI {
class FlowerLayer;
class FlowerValleyUILayer;
} // namespace UI

namespace Controller {

class FlowerValley : public engine::Scene, public Korvlib::EventTarget, public engine::LayoutBindable {
public:
    // Null, with the file named in the log, when one of its files is missing: its layout, its pause menu or a picture
    // of its flowers.
    static FlowerValley* create();

    ~FlowerValley() override;
    void init();

    void bind(engine::LayoutBinder& layout) override;
    void update(float seconds) override { m_game.update(seconds); }

private:
    void initGame();
    void onCreateFlower(const Model::FlowerWave* wave);
    void onFlowerTouched(UI::FlowerLayer* flower);
    void pauseGame();
    void resumeGame();

    Model::FlowerValleyGame m_game;
    UI::FlowerValleyUILayer* m_uiLayer = nullptr;
    engine::Node* m_flowers = nullptr;
    engine::Ref<engine::Node> m_pauseLayer;
};

} // namespace Controller
