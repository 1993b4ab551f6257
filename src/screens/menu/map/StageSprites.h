// The twelve icons of a stage map, each locked until its screen says otherwise, and the stars that they carry. An
// icon's stars are its child with tag 0; one that has none ignores setStar().
#pragma once

#include "engine/armature/ArmatureAnimation.h"
#include "engine/layout/LayoutBinder.h"
#include "ui/touch/Touchable.h"
#include "ui/widgets/MultiStatusSprite.h"

namespace UI {

class StartButton;

enum class _star_status { None = 0, One = 1, Two = 2, Three = 3 };
enum class _stage_icon_status { Passed = 1, Open = 2, Locked = 3 };

class StarSprite : public MultiStatusSprite<_star_status> {
private:
    void initStatusFrame() override;
};

class StageSpriteBase : public TouchableNode<MultiStatusSprite<_stage_icon_status>, Buttonable>,
                        public engine::LayoutListener {
public:
    int getStageIndex() const { return m_stageIndex; }
    void setStageIndex(int index) { m_stageIndex = index; }
    void setStar(_star_status stars);

    // Unlocks the icon under a burst of light, at whose end it raises stagePassedEvent.
    void playPassAnimation();

    // Takes the button from wherever it is, and shows it beside the icon.
    void showStartButton(StartButton& button);

    // From the icon's position. It also turns the button to face the icon.
    engine::Point getStartButtonPos(StartButton& button) const;

    void onNodeLoaded(engine::Node* node) override;

    Korvlib::Event<int> stagePassedEvent; // With the stage index.

protected:
    // From 1.
    explicit StageSpriteBase(int number);

private:
    void initStatusFrame() override;
    void moveEventCallback(engine::Armature& light, engine::MovementEvent event);

    int m_number;
    int m_stageIndex;
    StarSprite* m_star = nullptr;
};

template <int Number>
class StageSprite : public StageSpriteBase {
public:
    StageSprite() : StageSpriteBase(Number) {}
};

using Stage01Sprite = StageSprite<1>;
using Stage02Sprite = StageSprite<2>;
using Stage03Sprite = StageSprite<3>;
using Stage04Sprite = StageSprite<4>;
using Stage05Sprite = StageSprite<5>;
using Stage06Sprite = StageSprite<6>;
using Stage07Sprite = StageSprite<7>;
using Stage08Sprite = StageSprite<8>;
using Stage09Sprite = StageSprite<9>;
using Stage10Sprite = StageSprite<10>;
using Stage11Sprite = StageSprite<11>;
using Stage12Sprite = StageSprite<12>;

} // namespace UI
