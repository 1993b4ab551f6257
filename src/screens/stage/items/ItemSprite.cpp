/*
 * Handles a tappable item and the bubble that can carry it. getBubble() moves the sprite into a
 * bone of a new bubble and hands its touches over to that bubble. After entrance() the bubble
 * rises, floats and fades, and ends in one of two events: used when tapped, missed when its time
 * runs out.
 */
#include "screens/stage/items/ItemSprite.h"

#include "engine/actions/Actions.h"
#include "online/clients/TaskClients.h"
#include "platform/analytics/LogHelper.h"
#include "screens/stage/items/ItemImgPathHelper.h"

namespace UI {

using namespace engine;

namespace {

constexpr int kEntranceTag = 4660;
constexpr Point kRise{0, 180};
constexpr float kRiseSeconds = 0.5f;
constexpr float kFloatSeconds = 4;
constexpr float kFadeSeconds = 0.3f;
constexpr float kStartScale = 0.2f;
constexpr float kGrowSeconds = 0.3f;

constexpr int kBehindTheFilm = -1;

} // namespace

ItemBubbleSprite* ItemBubbleSprite::create(_item_id id) {
    auto* bubble = make<ItemBubbleSprite>(id);
    // A bubble whose armature fails to initialise is dropped, and the caller gets null.
    return bubble->init("prop_bubble") ? bubble : nullptr;
}

ItemBubbleSprite::ItemBubbleSprite(_item_id id) : m_itemId(id) {
    setTouchPriority(kStageItemPriority);
    setPassThrough(false);
}

void ItemBubbleSprite::entrance() {
    // A second call replaces the running sequence, so the bubble cannot rise twice at once or
    // report itself missed twice.
    stopEntrance();
    // The bubble can be tapped for about 4.8 seconds: 0.5 rising, 4 floating and 0.3 fading. The
    // rise is relative to where it stands when this is called.
    runAction(act::sequence({act::moveBy(kRiseSeconds, kRise), act::wait(kFloatSeconds), act::fadeOut(kFadeSeconds),
                             act::call(this, &ItemBubbleSprite::onEntranceEnd)}),
              kEntranceTag);
    setScale(kStartScale);
    // This action carries no tag, so stopEntrance() leaves it running and the bubble still grows
    // to full size.
    runAction(act::scaleTo(kGrowSeconds, 1));
}

void ItemBubbleSprite::stopEntrance() {
    stopActionByTag(kEntranceTag);
}

void ItemBubbleSprite::onEntranceEnd() {
    missedEvent.fire(tag());
    removeFromParent();
}

bool ItemBubbleSprite::onClicked() {
    usedEvent.fire(0);
    removeFromParent();
    Utils::LogHelper::usePopItem(m_itemId);
    Model::MissionManager::sharedMissionManager().usePopItem(m_itemId);
    return true;
}

bool ItemSprite::init(_item_id id) {
    m_itemId = id;
    setTouchPriority(kStageItemPriority);
    setPassThrough(false);
    const char* icon = ItemImgPathHelper::imgPathById(id);
    if (!icon)
        return false;
    setFrame(icon);
    return true;
}

ItemBubbleSprite* ItemSprite::getBubble() {
    // A sprite that already sits in a bubble returns that one, so repeated calls do not nest
    // bubbles.
    if (auto* bubble = dynamic_cast<ItemBubbleSprite*>(parent()))
        return bubble;

    removeFromParent();
    ItemBubbleSprite* bubble = ItemBubbleSprite::create(m_itemId);
    if (!bubble)
        return nullptr;
    bubble->animation().playByIndex(0);
    if (Bone* bone = bubble->addBone("item", "spray_bubble", kBehindTheFilm))
        bone->showDisplay(bone->addDisplay(*this));
    // From here on the bubble takes the taps, and the sprite must neither answer them nor remove
    // itself from the bone.
    setEnable(false);
    setClickRemove(false);
    return bubble;
}

bool ItemSprite::onClicked() {
    clickedEvent.fire(tag());
    if (m_clickRemove)
        removeFromParent();
    return true;
}

} // namespace UI
