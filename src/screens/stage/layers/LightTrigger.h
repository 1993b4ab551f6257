// The light switch of a dark stage, with its gauge of the light that is left. What it shows are late assets of the
// boss's stage (LateAsset); the boss overlay unloads them when it goes.
#pragma once

#include "ui/animation/Decorations.h"
#include "ui/touch/Clickables.h"
#include "ui/widgets/MultiStatusSprite.h"

#include <array>

namespace UI {

inline constexpr const char* kLightTriggerPicture = "img/GameScene/boss/light_trigger.png";
inline constexpr const char* kLightGaugeSheet = "img/GameScene/boss/light_progress.plist"; // Its cells and their frame.

enum class LightProgressCellStatus { Off = 0, On = 1 };

class LightProgressCellSprite : public MultiStatusSprite<LightProgressCellStatus> {
public:
    // Made with engine::create, which throws MissingAsset when either of its frames is missing.
    LightProgressCellSprite() { m_initialStatus = LightProgressCellStatus::On; }

private:
    void initStatusFrame() override;
};

class LightProgressSprite : public engine::Sprite {
public:
    bool init();

    // Each level of darkness puts out one more cell, from the right.
    void setProgress(int level);

private:
    static constexpr int kCellCount = 5;

    bool initProgressCells();

    std::array<LightProgressCellSprite*, kCellCount> m_cells{};
};

// The warning that comes before a level of darkness.
class LightIncreaseArmatrue : public RemoveSelfArmatrue {
public:
    int level = 0;
};

class LightTrigger : public ClickedSprite, public Korvlib::EventTarget {
public:
    Korvlib::Event<int> darkLevelEvent; // the warning of that level has played

    // Throws MissingAsset when a picture is missing.
    static LightTrigger* create() { return engine::create<LightTrigger>(); }
    bool init();

    void setProgress(int level) { m_gauge->setProgress(level); }
    void doDarkIncreaseAction(int level);

    // The levels of the warnings that it cuts short are never announced.
    void stopDarkAnimation();

private:
    void onDarkIncreaseActionEndSlot(RemoveSelfArmatrue* armature);

    LightProgressSprite* m_gauge = nullptr;
};

} // namespace UI
