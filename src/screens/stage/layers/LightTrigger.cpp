/*
 * Draws the light switch with a gauge of five cells, and plays a warning before each darker level.
 * A warning carries its level with it; when it finishes, the gauge is updated and darkLevelEvent
 * announces the level. Stopping the warnings removes them before they can do either. Frames and
 * pictures are fetched through late assets, at the time a switch is made.
 */
#include "screens/stage/layers/LightTrigger.h"

#include "ui/resources/LateAsset.h"

#include <cmath>

namespace UI {

using namespace engine;

namespace {

constexpr int kWarningTag = 273;

// The switch comes with the boss, long after its stage was prepared, and the warning before each level of darkness.
const LateFrame kCellOnFrame{ShownIn::BossStage, kLightGaugeSheet, "light_progress_cell_on.png"};
const LateFrame kCellOffFrame{ShownIn::BossStage, kLightGaugeSheet, "light_progress_cell_off.png"};
const LateFrame kGaugeFrame{ShownIn::BossStage, kLightGaugeSheet, "light_progress_bg.png"};
const LatePicture kTriggerPicture{ShownIn::BossStage, kLightTriggerPicture};
const LateArmature kWarningArmature{ShownIn::BossStage, "armature/GameScene/boss/bosslight", "bosslight"};

} // namespace

void LightProgressCellSprite::initStatusFrame() {
    m_statusFrames[LightProgressCellStatus::On] = &kCellOnFrame.frame();
    m_statusFrames[LightProgressCellStatus::Off] = &kCellOffFrame.frame();
}

bool LightProgressSprite::init() {
    setFrame(&kGaugeFrame.frame());
    return initProgressCells();
}

bool LightProgressSprite::initProgressCells() {
    float x = 0;
    for (LightProgressCellSprite*& cell : m_cells) {
        cell = engine::create<LightProgressCellSprite>();
        const float width = std::trunc(cell->contentSize().width);
        // Five cells leave six equal gaps, counting both ends. With a gauge 160 wide and cells of
        // 20, each gap is (160 - 100) / 6 = 10, so the cells start at 10, 40, 70, 100 and 130.
        x += std::round((std::trunc(contentSize().width) - kCellCount * width) / (kCellCount + 1));
        cell->setAnchor({0, 0.5f});
        cell->setPosition({x, std::trunc(anchorInPoints().y)});
        addChild(cell);
        x += width;
    }
    return true;
}

void LightProgressSprite::setProgress(int level) {
    // Counts down the lit cells from the left: level 2 gives 3, so the first three are on and the
    // last two off. Level 0 lights all five, and level 5 or more none.
    int lit = kCellCount - level;
    for (LightProgressCellSprite* cell : m_cells)
        cell->setStatus(lit-- > 0 ? LightProgressCellStatus::On : LightProgressCellStatus::Off);
}

bool LightTrigger::init() {
    m_gauge = engine::create<LightProgressSprite>();
    // The picture has to be set before the gauge is placed, since the gauge's position comes from
    // the content size.
    setFile(kTriggerPicture.file());
    m_gauge->setAnchor({0.5f, 0});
    m_gauge->setPosition({contentSize().width / 2, contentSize().height / 5});
    addChild(m_gauge);
    return true;
}

void LightTrigger::doDarkIncreaseAction(int level) {
    auto* warning = &kWarningArmature.create<LightIncreaseArmatrue>();
    // The finished event passes on only the armature, so the level travels on it. That keeps
    // overlapping warnings from mixing up their levels.
    warning->level = level;
    warning->animation().playByIndex(0);
    warning->setAnchor(kAnchorCenter);
    warning->setPosition(anchorInPoints());
    addChild(warning, 0, kWarningTag);
    warning->finishedEvent.connect(this, &LightTrigger::onDarkIncreaseActionEndSlot);
}

void LightTrigger::onDarkIncreaseActionEndSlot(RemoveSelfArmatrue* armature) {
    // The cast holds because doDarkIncreaseAction() connects this slot to nothing but
    // LightIncreaseArmatrue objects.
    const int level = static_cast<LightIncreaseArmatrue*>(armature)->level;
    setProgress(level);
    darkLevelEvent.fire(level);
}

void LightTrigger::stopDarkAnimation() {
    // Several warnings can be playing under the same tag, so one lookup would not be enough.
    while (Node* warning = childByTag(kWarningTag))
        removeChild(warning);
}

} // namespace UI
