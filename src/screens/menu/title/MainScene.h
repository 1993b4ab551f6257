// The main menu, which is the root of the scene stack from the end of the start-up screens.
#pragma once

#include "screens/menu/MenuScenes.h"

namespace Controller {

class MainScene : public MusicalScene {
public:
    static MainScene* create() { return engine::make<MainScene>(); }

    std::string_view getName() const override { return "MainScene"; }

private:
    void initUI() override;
};

} // namespace Controller
