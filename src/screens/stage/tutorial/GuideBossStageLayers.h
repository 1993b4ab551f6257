// The tutorials before the first two bosses. Both go the same way: the boss boasts, its trick appears, the robot points
// at the cure, and the player tries it.
#pragma once

#include "screens/stage/tutorial/GuideStageLayer.h"

namespace UI {

class GuideBossStageLayer : public GuideStageLayer {
public:
    void doGuide() override { doBossTips(); }

protected:
    explicit GuideBossStageLayer(int bossRoundIndex);

    void onBossStepEnd();

    // The three steps after the boast. The first two end in onBossStepEnd.
    virtual void showTrick() = 0;
    virtual void showCure() = 0;
    virtual void doFinishTips() = 0;

    void sayLast(std::string_view messageKey);

private:
    enum class Step { BossTips, Trick, Cure, Finish };

    void doBossTips();

    Utils::LoadedArmature m_tappingHand{kTappingHandFile};
    int m_bossRoundIndex;
    Step m_step = Step::BossTips;
};

class GuideIceboundBossStageLayer : public GuideBossStageLayer {
public:
    static GuideIceboundBossStageLayer* create(int roundIndex, const Model::ResourceConfig& config);

    GuideIceboundBossStageLayer();

private:
    void showTrick() override { doIceboundTwinkle(); }
    void showCure() override { doRobotGuider(); }
    void doFinishTips() override { sayLast("guide_ice_finish_tips"); }

    void doIceboundTwinkle();
    void doRobotGuider();
    void onRobotDismiss();
};

class GuideDarkBossStageLayer : public GuideBossStageLayer {
public:
    static GuideDarkBossStageLayer* create(int roundIndex, const Model::ResourceConfig& config);

    GuideDarkBossStageLayer();

private:
    void showTrick() override { doLightTriggerTwinkle(); }
    void showCure() override { doRobotTips(); }
    void doFinishTips() override;

    void doLightTriggerTwinkle();
    void updateDark(float seconds);
    void onLightShow() { onBossStepEnd(); }
    void doRobotTips();
    void onRobotDismiss();

    ClickedSprite* lightSwitch();
};

} // namespace UI
