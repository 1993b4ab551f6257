// The first tutorial: the player drags a man and then a woman into their pools, again after each mistake, and is shown
// what becomes of a customer who waits.
#pragma once

#include "screens/stage/tutorial/GuideStageLayer.h"

namespace UI {

class NormalCustomerSprite;

class GuideNormalStageLayer : public GuideStageLayer {
public:
    static GuideNormalStageLayer* create(int roundIndex, const Model::ResourceConfig& config);

    GuideNormalStageLayer();
    // Defined in the .cpp, where NormalCustomerSprite, which is only declared here, is a complete
    // type.
    ~GuideNormalStageLayer() override;
    bool init(int roundIndex, const Model::ResourceConfig& config) override;

    // Starts the chain. Until then m_step is None, and onNormalStepEnd starts nothing.
    void doGuide() override { doGuiderEntance(); }

    bool onTouchBegan(engine::Touch& touch) override;

private:
    // The numbers do not give the order of play. ManError (6) goes back to ManEntrance (4), and
    // WomanError (16) follows WomanGame (11) and goes back to WomanEntrance (9). A new step needs
    // its own case in onNormalStepEnd, or the tutorial stops there.
    enum class Step {
        None = 0,
        Introduction = 1,
        ManPool = 2,
        ManEntrance = 3,
        ManGuide = 4,
        ManGame = 5,
        ManError = 6,
        ManSuccess = 7,
        WomanPool = 8,
        WomanEntrance = 9,
        WomanGuide = 10,
        WomanGame = 11,
        OtherRule = 12,
        MoodTips1 = 13,
        Mood = 14,
        MoodTips2 = 15,
        WomanError = 16,
    };

    // The flag tells a right drop from a wrong one and is read only in ManGame and WomanGame; the
    // other steps go on the same way whatever it holds.
    void onNormalStepEnd(bool ok);
    void onDivingCorrectSlot(_game_gender pool);
    void onDivingErrorSlot(_game_gender pool);
    void onStatusChanged(_normal_customer_status status);

    void doGuiderEntance() { say(Step::Introduction, "guide_robot_introduction"); }
    void doShowPoolMan() { showPool(Step::ManPool, _game_gender::Man, _rich_customer_type::NormalMan); }
    void doManEntrance();
    void doManGuideDrag() { guideDrag(Step::ManGuide); }
    void doSingleManGame() { letPlayerDrag(Step::ManGame); }
    void doManErrorTips() { showError(Step::ManError); }
    void doManSuccessTips();
    void doShowPoolWoman() { showPool(Step::WomanPool, _game_gender::Woman, _rich_customer_type::NormalWoman); }
    void doWomanEntance();
    void doGuideDragWoman() { guideDrag(Step::WomanGuide); }
    void doSingleWomanGame() { letPlayerDrag(Step::WomanGame); }
    void doWomanErrorTips() { showError(Step::WomanError); }
    // Follows the woman's right drop directly: unlike the man's, it gets no success tip and does
    // not hold the stage first.
    void doOtherRule() { say(Step::OtherRule, "guide_other_rule"); }
    void doMoodTips1() { say(Step::MoodTips1, "guide_ncustomer_mood_1"); }
    void doMood();
    void doMoodTips2() { say(Step::MoodTips2, "guide_ncustomer_mood_2", _GuiderStatus::RobotCorrect); }

    void say(Step step, std::string_view messageKey, _GuiderStatus status = _GuiderStatus::Robot);
    void showPool(Step step, _game_gender pool, _rich_customer_type bather);
    void letIn(Step step, NormalCustomerSprite* customer);
    void guideDrag(Step step);
    void letPlayerDrag(Step step);
    void showError(Step step);

    // The file of the finger that guideDrag creates by name. If the finger is not there, guideDrag
    // shows its tip without it.
    Utils::LoadedArmature m_arrowFinger{"armature/GameScene/guide/arrow_finger"};
    engine::Ref<NormalCustomerSprite> m_customer; // The latest; the one before may still be sinking in the wrong pool.
    Step m_step = Step::None;
};

} // namespace UI
