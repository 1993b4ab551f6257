/*
 * Shows a chest as a still picture while it is closed or opened, and through an armature in its
 * parent while it shakes or opens. A change of status picks between the two. The armature is found
 * again by its tag, so going from shaking to opening plays a new movement on the same one. When
 * the opening movement ends, its callback tells the listeners and sets the chest to Opened, which
 * removes the armature.
 */
#include "screens/menu/map/ChestSprites.h"

#include "engine/armature/Armature.h"
#include "screens/menu/map/StageMapResourceHelper.h"

#include <fmt/format.h>

#include <array>

namespace UI {

using namespace engine;

namespace {

constexpr std::array kMaterials{"wood", "silver", "gold", "gem"}; // By kind, from 1.

constexpr int kFirstArmatureTag = 272;
constexpr float kArmatureScale = 1.2f;
constexpr Point kArmatureAnchorShift{0.05f, -0.02f};

constexpr std::string_view kShakeMovement = "shake";
constexpr std::string_view kOpenMovement = "open";

} // namespace

ChestSpriteBase::ChestSpriteBase(int kind) : m_kind(kind) {
    m_initialStatus = _chest_status::Closed;
}

void ChestSpriteBase::initStatusFrame() {
    // The two null entries are the statuses that the armature draws.
    m_statusFrames = {
        {_chest_status::Closed,
         StageMapResourceHelper::frame(fmt::format("img/StageMap/icon_chest{}_close.png", m_kind))},
        {_chest_status::Opened,
         StageMapResourceHelper::frame(fmt::format("img/StageMap/icon_chest{}_open.png", m_kind))},
        {_chest_status::CanOpen, nullptr},
        {_chest_status::Opening, nullptr},
    };
}

void ChestSpriteBase::setStatus(_chest_status status) {
    // Setting the same status again must not restart its movement.
    if (status == getStatus())
        return;
    setEnable(status == _chest_status::CanOpen);
    switch (status) {
    case _chest_status::Closed:
    case _chest_status::Opened: removeArmature(); break;
    case _chest_status::CanOpen: play(kShakeMovement); break;
    case _chest_status::Opening: play(kOpenMovement); break;
    }
    MultiStatusSprite::setStatus(status);
}

int ChestSpriteBase::getChestArmatureTag() const {
    return kFirstArmatureTag + m_stage;
}

// Kind 1 gives "treasure_chest_wood" and kind 4 "treasure_chest_gem". A kind outside 1 to 4 makes
// at() throw.
std::string ChestSpriteBase::getArmatureName() const {
    return fmt::format("treasure_chest_{}", kMaterials.at(static_cast<std::size_t>(m_kind - 1)));
}

Armature* ChestSpriteBase::getArmature() {
    if (!parent())
        return nullptr;
    // An armature found here keeps the callback of the chest that made it.
    if (auto* existing = parent()->childByTag<Armature>(getChestArmatureTag()))
        return existing;

    Armature* armature = StageMapResourceHelper::createArmature(getArmatureName());
    if (!armature)
        return nullptr;
    armature->setScale(kArmatureScale);
    armature->setAnchor(anchor() - kArmatureAnchorShift);
    armature->setPosition(position());
    armature->setTag(getChestArmatureTag());
    // The armature is the parent's, and may outlast the chest's place there.
    armature->animation().setMovementCallback(
        [chest = Ref(this)](Armature&, MovementEvent event, const std::string& movement) {
            chest->moveEventCallback(event, movement);
        });
    parent()->addChild(armature);
    return armature;
}

void ChestSpriteBase::removeArmature() {
    if (parent())
        parent()->removeChildByTag(getChestArmatureTag());
}

void ChestSpriteBase::play(std::string_view movement) {
    if (Armature* armature = getArmature())
        armature->animation().play(movement);
}

void ChestSpriteBase::moveEventCallback(MovementEvent event, const std::string& movement) {
    // The shake movement also reports here, and must not open the chest.
    if (event == MovementEvent::Start || movement != kOpenMovement)
        return;
    // Listeners run while the status is still Opening and the armature is still in the parent.
    chestOpenedEvent.fire(true);
    setStatus(_chest_status::Opened);
}

} // namespace UI
