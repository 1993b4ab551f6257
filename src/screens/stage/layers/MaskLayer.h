// The darkness over a stage: black, and as opaque as the boss has made it. On a dark stage it carries the switch that
// brings the light back. Being the stage's topmost layer, it also holds whatever must stay readable in the dark.
#pragma once

#include "engine/scene/Layer.h"
#include "korvlib/events/Event.h"
#include "ui/animation/BaseSceneAnimation.h"

namespace UI {

class LightTrigger;

class MaskLayer : public engine::ColorLayer, public AnimationAddable, public Korvlib::EventTarget {
public:
    Korvlib::Event<bool> clickedEvent; // of the light switch

    static MaskLayer* create() { return engine::make<MaskLayer>(); }

    MaskLayer();

    void setLightTriggerPosition(engine::Point position) { m_lightTriggerPosition = position; }
    engine::Point getLightTriggerPosition() const { return m_lightTriggerPosition; }

    // Where the placements put a switch that has no pause button to go by: the higher of the first two.
    static engine::Point getLightTriggerTopPosition();

    void showLightTrigeer();
    void dismissLightTrigger();

    // Null while none is shown.
    LightTrigger* getLightTrigger() const;

    // Whether the touch lands on the light switch.
    bool lightSwitchTakes(const engine::Touch& touch) const;

    // The stage darkens once the switch has given its warning, and lightens at once. Levels run from 0 to 5.
    void onDarkLevelIncrease(int level);
    void onDarkLevelDecrease(int level);

    // A percentage that would leave nothing to see is ignored.
    void onDarkChange(int percent);

    BaseSceneAnimation* addScenceAnimation(const Utils::AnimationAttr& attr) override;

private:
    void onClickedSlot(bool flag);
    void OnDarkLevelChange(int level);
    void changeOpacity(int opacity);

    engine::Point m_lightTriggerPosition;
};

} // namespace UI
