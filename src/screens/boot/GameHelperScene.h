// Shows the game's two gestures for a moment, between the logos and the main menu.
#pragma once

#include "ui/scenes/SceneBase.h"

namespace UI {

// All of it is in its layout.
class GestureTipLayer : public engine::Layer {};

} // namespace UI

namespace Controller {

class GameHelperScene : public SceneBase {
public:
    static GameHelperScene* create() { return engine::make<GameHelperScene>(); }

    std::string_view getName() const override { return "GameHelperScene"; }

private:
    void initUI() override;
    void startGame();
};

} // namespace Controller
