// What the game scene runs as its stage: a layer with a physics world of its own, which it steps on each frame unless
// it is paused.
#pragma once

#include "data/StageInfo.h"
#include "engine/scene/Layer.h"
#include "physics/B2Helper.h"
#include "screens/stage/layers/Pauseable.h"
#include "ui/animation/BaseSceneAnimation.h"

namespace UI {

class StageLayer : public engine::Layer, public AnimationAddable, public Pauseable {
public:
    bool init(Data::StageInfo info);

    const Data::StageInfo& getStageInfo() const { return m_stageInfo; }

    // Null before init().
    Utils::B2Helper* getB2Helper() const { return m_physics; }

    BaseSceneAnimation* addScenceAnimation(const Utils::AnimationAttr&) override { return nullptr; }

    // A pause holds the layer and its direct children. What lies deeper, and what is started meanwhile, plays on.
    void gamePause() override;
    void gameResume() override;
    bool isGamePaused() const { return m_gamePaused; }

    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;

protected:
    virtual void updateGame(float seconds);
    void draw(const engine::DrawContext& context) override;

private:
    void initBox2d();

    Data::StageInfo m_stageInfo;
    engine::Ref<Utils::B2Helper> m_physics;
    bool m_gamePaused = false;
};

} // namespace UI
