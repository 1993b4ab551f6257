#include "screens/stage/layers/LightTrigger.h"

#include "ui/resources/SharedAssets.h"

#include <cmath>

namespace UI {

using namespace engine;

namespace {

constexpr int kWarningTag = 273;

constexpr const char* kCellOnFrame = "light_progress_cell_on.png";
constexpr const char* kCellOffFrame = "light_progress_cell_off.png";
constexpr const char* kGaugeFrame = "light_progress_bg.png";

} // namespace

void LightProgressCellSprite::initStatusFrame() {
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    m_statusFrames[LightProgressCellStatus::On] = &frames.frame(kCellOnFrame);
    m_statusFrames[LightProgressCellStatus::Off] = &frames.frame(kCellOffFrame);
}

bool LightProgressSprite::init() {
    setFrame(kGaugeFrame);
    return initProgressCells();
}

bool LightProgressSprite::initProgressCells() {
    float x = 0;
    for (LightProgressCellSprite*& cell : m_cells) {
        cell = engine::create<LightProgressCellSprite>();
        const float width = std::trunc(cell->contentSize().width);
        x += std::round((std::trunc(contentSize().width) - kCellCount * width) / (kCellCount + 1));
        cell->setAnchor({0, 0.5f});
        cell->setPosition({x, std::trunc(anchorInPoints().y)});
        addChild(cell);
        x += width;
    }
    return true;
}

void LightProgressSprite::setProgress(int level) {
    int lit = kCellCount - level;
    for (LightProgressCellSprite* cell : m_cells)
        cell->setStatus(lit-- > 0 ? LightProgressCellStatus::On : LightProgressCellStatus::Off);
}

void LightTrigger::checkPictures() {
    for (const char* frame : {kCellOnFrame, kCellOffFrame, kGaugeFrame})
        frameOf(kLightGaugeSheet, frame);
    SpriteFrame::fromFile(kLightTriggerPicture);
}

bool LightTrigger::init() {
    m_gauge = engine::create<LightProgressSprite>();
    setFile(kLightTriggerPicture);
    m_gauge->setAnchor({0.5f, 0});
    m_gauge->setPosition({contentSize().width / 2, contentSize().height / 5});
    addChild(m_gauge);
    return true;
}

void LightTrigger::doDarkIncreaseAction(int level) {
    auto* warning = engine::create<LightIncreaseArmatrue>("bosslight");
    if (!warning)
        return;
    warning->level = level;
    warning->animation().playByIndex(0);
    warning->setAnchor(kAnchorCenter);
    warning->setPosition(anchorInPoints());
    addChild(warning, 0, kWarningTag);
    warning->finishedEvent.connect(this, &LightTrigger::onDarkIncreaseActionEndSlot);
}

void LightTrigger::onDarkIncreaseActionEndSlot(RemoveSelfArmatrue* armature) {
    const int level = static_cast<LightIncreaseArmatrue*>(armature)->level;
    setProgress(level);
    darkLevelEvent.fire(level);
}

void LightTrigger::stopDarkAnimation() {
    while (Node* warning = childByTag(kWarningTag))
        removeChild(warning);
}

} // namespace UI
