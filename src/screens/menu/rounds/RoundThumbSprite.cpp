/*
 * Fills a card of the round chooser and turns a tap on it into touchedEvent. The layout binds the
 * four parts first, and onNodeLoaded shows the card as locked and without a score. After that
 * either setRoundInfo fills it from an entry, or addBannerSprite hides the parts and puts a banner
 * in their place. It is registered for touches from onEnter to onExit, and m_isClick carries the
 * state of a tap from one touch method to the next.
 */
#include "screens/menu/rounds/RoundThumbSprite.h"

#include "engine/text/BitmapLabel.h"
#include "screens/menu/rounds/RoundResourceHelper.h"
#include "ui/resources/MissingAsset.h"
#include "ui/touch/TouchPriority.h"
#include "ui/widgets/BannerSprite.h"

#include <cmath>

namespace UI {

using namespace engine;

namespace {

constexpr Tag kBannerTag = 100;
constexpr float kClickDistance = 20;

} // namespace

void RoundThumbSprite::bind(LayoutBinder& layout) {
    layout.member("mSpriteThumb", m_spriteThumb);
    layout.member("mSpriteLock", m_spriteLock);
    layout.member("mLabelScore", m_labelScore);
    layout.member("m_roundName", m_roundName);
}

void RoundThumbSprite::onNodeLoaded(Node*) {
    m_spriteLock->setVisible(true);
    m_labelScore->setVisible(false);
}

void RoundThumbSprite::setRoundInfo(const RoundEntry& entry) {
    const char* thumbnail = RoundResourceHelper::getInstance().getRoundThumbTextureName(entry.id);
    if (!thumbnail)
        return;
    m_spriteThumb->setFrame(engine::SpriteFrameCache::shared().picture(thumbnail));
    m_spriteLock->setVisible(!entry.unlocked);
    m_labelScore->setVisible(entry.score > 0);
    m_labelScore->setString(std::to_string(entry.score));
    m_roundName->setString(entry.name);
}

void RoundThumbSprite::addBannerSprite(BannerSprite* banner) {
    for (Node* part : std::initializer_list<Node*>{m_spriteLock, m_labelScore, m_spriteThumb, m_roundName})
        part->setVisible(false);
    // The hidden thumbnail still has its place in the layout, and the banner takes it over.
    banner->setPosition(m_spriteThumb->position());
    addChild(banner, 0, kBannerTag);
}

void RoundThumbSprite::bannerClick() {
    // A card that shows a round has no child with this tag, so the call does nothing there.
    if (auto* banner = childByTag<BannerSprite>(kBannerTag))
        banner->click();
}

void RoundThumbSprite::onEnter() {
    Sprite::onEnter();
    TouchDispatcher::shared().add(*this, kDefaultPriority, Swallow::No);
}

void RoundThumbSprite::onExit() {
    TouchDispatcher::shared().remove(*this);
    Sprite::onExit();
}

bool RoundThumbSprite::onTouchBegan(Touch& touch) {
    if (!m_touchEnabled || !containTouchPoint(touch))
        return false;
    m_isClick = true;
    return true;
}

// Measured on the screen, since the card follows the finger.
void RoundThumbSprite::onTouchMoved(Touch& touch) {
    const Point way = touch.location() - touch.startLocation();
    // The fraction is cut off first, so a way of 20.9 is still a click and one of 21 is not. A
    // finger that comes back does not make it a click again.
    if (std::trunc(std::hypot(way.x, way.y)) > kClickDistance)
        m_isClick = false;
}

void RoundThumbSprite::onTouchEnded(Touch& touch) {
    if (m_isClick && containTouchPoint(touch))
        touchedEvent.fire(tag());
}

} // namespace UI
