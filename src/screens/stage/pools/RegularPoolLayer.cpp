/*
 * Holds the pool's picture and the ice over it, and reports the ice through events. showIceBound
 * begins the freeze; it ends either through the player, by way of the block's brokenEvent, or
 * through removeIceBound, and both ways meet in endIceBound.
 */
#include "screens/stage/pools/RegularPoolLayer.h"

#include "screens/stage/pools/PoolSprites.h"

#include <algorithm>

namespace UI {

using namespace engine;

namespace {

constexpr int kIceBlockTag = 291;
constexpr Point kComboOffset{60, -60}; // x is towards the middle of the screen

} // namespace

Sprite* RegularPoolLayer::initPoolSprite(Utils::IPoolDelegate* delegate, const std::string& rootPath) {
    if (!childByTag(kPictureTag)) {
        if (m_gender == _game_gender::Man)
            addChild(ManPoolSprite::create(delegate, rootPath + std::string(PoolSprite::kManPictureName)), 0,
                     kPictureTag);
        else
            addChild(WomanPoolSprite::create(delegate, rootPath + std::string(PoolSprite::kWomanPictureName)), 0,
                     kPictureTag);
    }
    return childByTag<Sprite>(kPictureTag);
}

Point RegularPoolLayer::getComboPosition() const {
    const float inwards = m_gender == _game_gender::Man ? 1 : -1;
    return getPoolCenter() + Point{inwards * kComboOffset.x, kComboOffset.y};
}

IceboundSprite* RegularPoolLayer::addIceBlock(Tag tag) {
    IceboundSprite* block = IceboundSprite::create();
    if (!block)
        return nullptr;
    if (m_gender == _game_gender::Man)
        block->setScaleX(-1);
    block->setPosition(getPoolCenter());
    // A node ordered by its position gets at most the layer's height as its z while y is not
    // negative, so twice the height puts the ice above it.
    addChild(block, static_cast<int>(2 * contentSize().height), tag);
    return block;
}

void RegularPoolLayer::showIceBound() {
    if (IceboundSprite* block = addIceBlock(kIceBlockTag))
        block->brokenEvent.connect(this, &RegularPoolLayer::onIceBoundKickOut);
    // The pool counts as frozen even when no block could be made; removeIceBound then ends it.
    m_iceBound = true;
    iceBoundStartEvent.fire(m_gender);
}

bool RegularPoolLayer::iceTakes(const Touch& touch) const {
    // Looks through the children by type and not by tag, since addIceBlock lets a subclass lay
    // blocks under tags of its own.
    return std::ranges::any_of(children(), [&touch](const Ref<Node>& child) {
        auto* block = dynamic_cast<IceboundSprite*>(child.get());
        return block && block->isTouchable() && block->touchContains(touch);
    });
}

void RegularPoolLayer::removeIceBound() {
    if (auto* block = childByTag<IceboundSprite>(kIceBlockTag))
        block->removeSelf();
    endIceBound();
}

void RegularPoolLayer::onIceBoundKickOut() {
    // Fired while m_iceBound is still true; endIceBound clears the flag before it fires its own
    // event.
    iceBoundKickOutEvent.fire(m_gender);
    endIceBound();
}

void RegularPoolLayer::endIceBound() {
    m_iceBound = false;
    iceBoundEndEvent.fire(m_gender);
}

} // namespace UI
