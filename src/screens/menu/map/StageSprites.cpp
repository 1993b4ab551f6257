/*
 * Draws the stage icons and their stars, plays the light that marks a stage as passed, and places
 * the shared start button. An icon looks up its stars when its layout has loaded, and takes its
 * first status then. The light is a child of the icon, and its end leads back to
 * moveEventCallback(), which raises the event. The button goes into the icon's parent, on the side
 * that a table gives for the icon's number.
 */
#include "screens/menu/map/StageSprites.h"

#include "data/StageInfo.h"
#include "engine/armature/Armature.h"
#include "screens/menu/map/StageMapResourceHelper.h"
#include "screens/menu/map/StartButton.h"

#include <fmt/format.h>

#include <array>

namespace UI {

using namespace engine;

namespace {

constexpr int kStarTag = 0;
constexpr Point kLightShift{60, 0};

enum class Side { Left, Right };

struct ButtonPlace {
    Side side;
    Point nudge; // From where the button would just touch the icon.
};

// Indexed by the icon's number less 1, so the order of the rows matters.
constexpr std::array<ButtonPlace, Data::StageInfo::kRoundCount> kButtonPlaces{{
    {Side::Right, {-10, 0}},
    {Side::Right, {-10, 0}},
    {Side::Left, {0, 0}},
    {Side::Right, {-10, 0}},
    {Side::Left, {10, 0}},
    {Side::Right, {-25, 0}},
    {Side::Left, {10, -30}},
    {Side::Left, {10, 0}},
    {Side::Right, {-10, 0}},
    {Side::Left, {10, 0}},
    {Side::Right, {-20, 0}},
    {Side::Left, {10, 20}},
}};

} // namespace

void StarSprite::initStatusFrame() {
    m_statusFrames = {
        {_star_status::None, nullptr},
        {_star_status::One, StageMapResourceHelper::frame("img/StageMap/icon_star1.png")},
        {_star_status::Two, StageMapResourceHelper::frame("img/StageMap/icon_star2.png")},
        {_star_status::Three, StageMapResourceHelper::frame("img/StageMap/icon_star3.png")},
    };
}

StageSpriteBase::StageSpriteBase(int number) : m_number(number), m_stageIndex(number - 1) {
    m_initialStatus = _stage_icon_status::Locked;
}

void StageSpriteBase::initStatusFrame() {
    SpriteFrame* picture = StageMapResourceHelper::frame(StageMapResourceHelper::getStageIconFrameName(m_number));
    SpriteFrame* locked = StageMapResourceHelper::frame(fmt::format("img/StageMap/icon_stage_{}_lock.png", m_number));
    // Passed and Open look alike, and differ in status alone.
    m_statusFrames = {
        {_stage_icon_status::Passed, picture},
        {_stage_icon_status::Open, picture},
        {_stage_icon_status::Locked, locked},
    };
}

void StageSpriteBase::onNodeLoaded(Node*) {
    m_star = childByTag<StarSprite>(kStarTag);
    setStatus(m_initialStatus);
}

void StageSpriteBase::setStar(_star_status stars) {
    if (m_star)
        m_star->setStatus(stars);
}

void StageSpriteBase::playPassAnimation() {
    // Set before the light is made, so that the icon is unlocked even when there is no armature.
    setStatus(_stage_icon_status::Passed);
    Armature* light = StageMapResourceHelper::createArmature("map_level_light");
    if (!light)
        return;
    light->setAnchor(anchor());
    // In the icon's own coordinates, since the light is its child: 60 points to the left of the
    // icon's anchor.
    light->setPosition(light->anchorInPoints() - kLightShift);
    addChild(light);
    light->animation().setMovementCallback(
        [this](Armature& armature, MovementEvent event, const std::string&) { moveEventCallback(armature, event); });
    light->animation().playByIndex(0);
}

void StageSpriteBase::moveEventCallback(Armature& light, MovementEvent event) {
    if (event == MovementEvent::Start)
        return;
    light.removeFromParent();
    setStatus(_stage_icon_status::Passed);
    // The index starts as the number less 1, but setStageIndex() may have changed it.
    stagePassedEvent.fire(m_stageIndex);
}

// Half of both widths puts the edges together, and the nudge corrects that. For icon 7, on the
// left with a nudge of {10, -30}, an icon 100 wide and a button 140 wide give 120, and so {-110,
// -30}. The button is turned before its width is read, so that the picture for that side is in
// place.
Point StageSpriteBase::getStartButtonPos(StartButton& button) const {
    const ButtonPlace& place = kButtonPlaces.at(static_cast<std::size_t>(m_number - 1));
    if (place.side == Side::Left)
        button.setLeft();
    else
        button.setRight();
    const float touching = (contentSize().width + button.contentSize().width) / 2;
    return place.nudge + Point{place.side == Side::Left ? -touching : touching, 0};
}

void StageSpriteBase::showStartButton(StartButton& button) {
    // The button may still hang beside another icon, and has to leave that parent before it joins
    // this one.
    button.removeFromParent();
    button.setVisible(true);
    // The icon's position is in its parent's coordinates, which is why the button becomes its
    // sibling and not its child.
    button.setPosition(position() + getStartButtonPos(button));
    if (parent())
        parent()->addChild(&button);
}

} // namespace UI
