/*
 * Shows a gift on a two-sided card and turns it over by narrowing one side to nothing and then
 * widening the other. openCard and closeCard go through turnOver, which flips m_opened at the
 * start of the turn and fires an event at its start and its end. The immediate versions only call
 * layDown and fire nothing. A selected card also reports itself after the turn, which is the
 * lottery's cue to show the prize. CardSprite wraps a card that is open from the beginning.
 */
#include "screens/pets/lottery/CardLayer.h"

#include "engine/actions/Actions.h"
#include "engine/controls/Control.h"
#include "engine/render/SpriteFrame.h"
#include "engine/text/BitmapLabel.h"
#include "screens/stage/items/ItemImgPathHelper.h"
#include "ui/resources/LayoutFileHelper.h"
#include "ui/resources/PetResourceHelper.h"
#include "ui/resources/SharedAssets.h"
#include "ui/touch/TouchPriority.h"

#include <cmath>
#include <numbers>

namespace UI {

using namespace engine;
using Data::GiftType;

namespace {

// Each side takes one quarter, one after the other, so a whole turn lasts a second.
constexpr float kQuarterTurnSeconds = 0.5f;
constexpr float kEdgeOnGrowth = 0.12f; // The nearer edge comes towards the eye.
constexpr float kIconWidth = 140;      // On the face, which is drawn at the big card's size.

// Turns a side about its upright axis. The angles are in quarter turns from lying flat.
Action* turn(float from, float to) {
    return act::tween(kQuarterTurnSeconds, [from, to](Node& side, float t) {
        // Halfway from 0 to 1 the angle is 45 degrees: the side is about 0.71 wide and 1 + 0.12 *
        // 0.71, about 1.08, high. At 1 it is edge on, with no width and a height of 1.12.
        const float angle = std::lerp(from, to, t) * std::numbers::pi_v<float> / 2;
        side.setScaleX(std::cos(angle));
        side.setScaleY(1 + kEdgeOnGrowth * std::sin(angle));
    });
}

std::string iconOf(const Data::GiftData& gift, bool big) {
    switch (gift.type) {
    case GiftType::Item: {
        const auto item = static_cast<_item_id>(gift.id);
        const char* frame = big ? ItemImgPathHelper::bigImgPathById(item) : ItemImgPathHelper::imgPathById(item);
        // A std::string must not be built from a null pointer, so a missing path is caught here.
        return frame ? frame : "";
    }
    case GiftType::PetFood: return PetFoodResourceHelper::getFrameName(static_cast<_pet_food_id>(gift.id));
    case GiftType::Coin: return "img/Common/icon_coin.png";
    case GiftType::Diamond: return "img/Common/icon_diamond.png";
    case GiftType::Soap: return "img/Common/icon_soap.png";
    // CardSprite::decorate relies on None ending up here, without a picture.
    default: return {};
    }
}

} // namespace

CardLayer& CardLayer::createFromLayout() {
    return LayoutFileHelper::create<CardLayer>("PetLottery/Card");
}

CardLayer* CardLayer::createBigFromLayout() {
    auto& card = LayoutFileHelper::create<CardLayer>("PetLottery/CardBig");
    // The size has to be known before setData, which chooses between an item's big and small
    // picture by it.
    card.setIsBig(true);
    card.openCardImmediately();
    return &card;
}

CardLayer::CardLayer() {
    // setData looks pictures up in the shared cache only, so the sheet with the currency icons has
    // to be in it beforehand.
    SpriteFrameCache::shared().addSheet(kCommonSheet);
    setTouchPriority(kLotteryCardPriority);
    setTouchEnabled(true);
}

void CardLayer::bind(LayoutBinder& layout) {
    layout.member("m_item", m_item);
    layout.member("m_count", m_count);
    layout.member("m_inSprite", m_inSprite);
    layout.member("m_outSprite", m_outSprite);
    layout.member("m_lightSprite", m_lightSprite);
}

// The icon is fitted by its width: a picture 70 wide is drawn at scale 2, one 280 wide at 0.5.
void CardLayer::setData(const Data::GiftData& gift) {
    m_gift = gift;
    m_count->setString(fmt::format("x{}", gift.count));
    // The prizes come from the server, which may name one that has no picture here: the card then shows its count.
    if (m_item->setFrame(SpriteFrameCache::shared().find(iconOf(gift, m_isBig))))
        m_item->setScale(kIconWidth / m_item->contentSize().width);
}

// m_opened is already true while the card is turning, so a second call does not restart the turn.
// The light depends on m_selected at this moment, which is why setSelected has to come first.
void CardLayer::openCard() {
    if (m_opened)
        return;
    turnOver();
    m_lightSprite->setVisible(m_selected);
}

void CardLayer::closeCard() {
    if (m_opened && !m_selected)
        turnOver();
}

void CardLayer::layDown(bool opened) {
    m_opened = opened;
    // A turn that is cut short leaves its sides narrowed or hidden, so both get their full size
    // and visibility back. The call at the end of that turn is dropped with it, and so is its
    // animationEndEvent.
    for (Sprite* side : {m_inSprite, m_outSprite}) {
        side->stopAllActions();
        side->setScale(1);
    }
    m_inSprite->setVisible(opened);
    m_outSprite->setVisible(!opened);
}

void CardLayer::turnOver() {
    layDown(m_opened);
    animationStartEvent.fire(true);
    m_opened = !m_opened;

    // m_opened has just been flipped and now names the state the card is turning to.
    Sprite* leaving = m_opened ? m_outSprite : m_inSprite;
    Sprite* coming = m_opened ? m_inSprite : m_outSprite;
    leaving->runAction(act::sequence({turn(0, 1), act::hide()}));
    // The coming side waits edge on until the leaving one has finished its quarter, and then turns
    // from 1 back to 0, which is flat.
    coming->setScaleX(0);
    coming->runAction(act::sequence(
        {act::wait(kQuarterTurnSeconds), act::show(), turn(1, 0), act::call(this, &CardLayer::onTurnEnd)}));
}

void CardLayer::onTurnEnd() {
    // This runs after closing as well as after opening. Listeners hear that the turn is over
    // before the prize is announced.
    animationEndEvent.fire(true);
    if (m_selected)
        selectedCardOpenedEvent.fire(this);
}

bool CardLayer::onTouchBegan(Touch& touch) {
    // Open and big cards take the touch too; whether it counts as a tap is decided when the finger
    // lifts.
    return isHit(*this, touch.location());
}

void CardLayer::onTouchEnded(Touch& touch) {
    if (!m_isBig && !m_opened && containsWorldPoint(touch.location()))
        touchedEvent.fire(tag());
}

CardSprite* CardSprite::createFromLayout(const Data::GiftData& gift) {
    return create<CardSprite>(&CardLayer::createFromLayout(), gift);
}

CardSprite* CardSprite::createBigFromLayout(const Data::GiftData& gift) {
    return create<CardSprite>(CardLayer::createBigFromLayout(), gift);
}

bool CardSprite::init(CardLayer* card, const Data::GiftData& gift) {
    m_card = card;
    // The sprite takes over the card's size first, since the centre used on the next line is
    // computed from it.
    setContentSize(card->contentSize());
    card->setPosition(contentSize().center());
    card->setTouchEnabled(false);
    card->openCardImmediately();
    addChild(card);
    decorate(gift);
    return true;
}

void CardSprite::decorate(const Data::GiftData& gift) {
    // Gifts other than items are passed on as None, so that setData finds no picture for them and
    // changes only the count.
    m_card->setData({gift.type == GiftType::Item ? GiftType::Item : GiftType::None, gift.id, gift.count});
}

} // namespace UI
