// A stage that a script drives instead of the game's model. The game scene runs one in place of the real stage, calls
// doGuide(), and puts the real stage back at the finish event, which the script's end or the skip button raises.
#pragma once

#include "screens/stage/layers/RegularStageLayer.h"
#include "screens/stage/tutorial/GuideTips.h"

namespace engine {
class Armature;
}

namespace UI {

class BaseCustomerSprite;
class GuidePoolLayer;

class GuideStageLayer : public RegularStageLayer {
public:
    virtual bool init(int roundIndex, const Model::ResourceConfig& config);
    virtual void doGuide() = 0;

    // Frame `path` becomes the whole picture of that file. Throws MissingAsset without the file.
    static void addSpriteFrame(const std::string& path);

    // The game may go on after its pause menu, but a stage that the script holds stays still.
    void gameResume() override;

    Korvlib::Event<bool> finishEvent;

protected:
    // `tipsTag` marks, on the mask layer, the panel or the chart of the current step.
    explicit GuideStageLayer(engine::Tag tipsTag) : m_tipsTag(tipsTag) {}

    std::vector<_rich_customer_type> getInitPoolCustomerList(_game_gender /*gender*/) const override { return {}; }
    RegularPoolLayer* createPool(_game_gender gender) override;
    GuidePoolLayer& guidePool(_game_gender gender);

    void holdStage();
    void releaseStage();

    GuideTips& addTips(GuideTips& tips);
    GuideTips& addRobotTips(std::string_view messageKey, _GuiderStatus status = _GuiderStatus::Robot);
    void addChart(std::string_view file);
    void removeTips();

    // Through the top door.
    void addCustomer(BaseCustomerSprite& customer);

    // The hand that shows where to tap, already moving.
    static engine::Armature* createTappingHand();
    static constexpr const char* kTappingHandFile = "armature/GameScene/guide/shouzhidianji";

    void raiseFinish() { finishEvent.fire(false); }
    void delayRaiseFinish();

private:
    void onSkipClickedSlot();

    engine::Tag m_tipsTag;
    bool m_held = false;
};

} // namespace UI
