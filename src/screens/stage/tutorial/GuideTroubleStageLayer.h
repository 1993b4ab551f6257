// The second tutorial: the player taps a trouble-maker away, and is shown what one does when left alone.
#pragma once

#include "screens/stage/tutorial/GuideStageLayer.h"

namespace UI {

class TroubleCustomerSprite;

class GuideTroubleStageLayer : public GuideStageLayer {
public:
    static GuideTroubleStageLayer* create(int roundIndex, const Model::ResourceConfig& config);

    GuideTroubleStageLayer();
    ~GuideTroubleStageLayer() override;
    bool init(int roundIndex, const Model::ResourceConfig& config) override;

    void doGuide() override { doShowMystical(); }

    bool onTouchBegan(engine::Touch& touch) override;

private:
    // Listed in running order. onTroubleStepEnd() has a case for each, so a new step needs one
    // there too.
    enum class Step { Mystical, Entrance, ClickGuide, Game, Success, MoodTips1, Mood, MoodTips2 };

    void onTroubleStepEnd();

    void doShowMystical();
    void doTroubleEntance();
    void doTroubleClickGuider();
    void doSingbleTroubleGame();
    void doTroubleGuideSuccess();
    // This step and MoodTips2 only show a panel; its tap leads on, here to the chart and there to
    // the finish.
    void doMoodTips1() { say(Step::MoodTips1, "guide_tcustomer_mood_1"); }
    void doMood();
    void doMoodTips2() { say(Step::MoodTips2, "guide_tcustomer_mood_2"); }

    GuideTips& say(Step step, std::string_view messageKey, _GuiderStatus status = _GuiderStatus::Robot);

    // Keeps the hand's armature loaded as long as the stage lives, for createTappingHand() to
    // find.
    Utils::LoadedArmature m_tappingHand{kTappingHandFile};
    // Set in the Entrance step and used by the two after it, so those must not run earlier.
    engine::Ref<TroubleCustomerSprite> m_customer;
    Step m_step = Step::Mystical;
};

} // namespace UI
