// What the three mini-games share. Each is owned by its scene, which calls loadConfig(), connects to the stage's events
// and starts it. A file that is missing or not JSON is named in the log and gives a stage without waves, which raises
// nothing; one that holds a value the game cannot use makes loadConfig() throw engine::MissingAsset, naming the file
// and the value, and so refuses the scene.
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
