// Shows the game's two gestures for a moment, between the logos and the main menu. If the main menu cannot open, the
// game can go no further: the player stays here, told why, until the back key or the window ends the game.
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
    void cannotStart(const std::string& why);
};

} // namespace Controller
