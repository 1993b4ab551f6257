// What the three mini-games share. Each is owned by its scene, which calls loadConfig(), connects to the stage's events
// and starts it. A missing or broken file gives a stage without waves, which raises nothing.
#pragma once

#include "rules/GameBase.h"
#include "rules/stages/StageBase.h"

#include <memory>

namespace Model {

class SmallGameStageBase : public StageBase {
public:
    void resurgence() override {}
};

template <class Stage>
class SmallGame : public Korvlib::EventTarget, public GameBase {
public:
    // Null until the configuration has been loaded.
    Stage* getStage() { return m_stage.get(); }

    void updateMS(std::int32_t ms) override {
        GameBase::updateMS(ms);
        if (isRunning() && m_stage)
            m_stage->updateMS(ms);
    }

protected:
    std::unique_ptr<Stage> m_stage;
};

} // namespace Model
