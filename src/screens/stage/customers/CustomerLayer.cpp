/*
 * Builds a sprite for each customer of the model and connects the events of both, so that neither
 * calls the other directly. Model events set a sprite's mood, status and glide; sprite events
 * report landings, explosions and pools back, and spray and hover events are passed on through the
 * layer's own. Touches, glides and pauses all go through getCustomers(), a front-to-back snapshot
 * of the children. A finger is tied to a customer only by the touch stored in that sprite.
 */
#include "screens/stage/customers/CustomerLayer.h"

#include "korvlib/errors/ErrorHook.h"
#include "korvlib/screen/ScreenHelper.h"
#include "rules/customers/NormalCustomer.h"
#include "rules/customers/TroubleCustomer.h"
#include "screens/stage/customers/NormalCustomerSprite.h"
#include "screens/stage/customers/TroubleCustomerSprite.h"

#include <algorithm>

namespace UI {

using namespace engine;
using Utils::ScreenHelper;

namespace {

constexpr Point kTopDoorOffset{0, -180};
constexpr Point kBottomDoorOffset{0, 10};

// Folds the two figures of each rich type into one type. Any kind not listed becomes Trouble, for
// which createNormalSprite gives null; this is how addScaredCustomer turns down a TroubleKappa.
_customer_type typeOf(_rich_customer_type kind) {
    switch (kind) {
    case _rich_customer_type::NormalMan: return _customer_type::NormalMan;
    case _rich_customer_type::NormalWoman: return _customer_type::NormalWoman;
    case _rich_customer_type::RichMan1:
    case _rich_customer_type::RichMan2: return _customer_type::RichMan;
    case _rich_customer_type::RichWoman1:
    case _rich_customer_type::RichWoman2: return _customer_type::RichWoman;
    default: return _customer_type::Trouble;
    }
}

} // namespace

CustomerLayer::CustomerLayer(Utils::ICustomerDelegate* delegate) : m_delegate(delegate) {
    setTouchPriority(kCustomerPriority);
}

void CustomerLayer::onEnter() {
    Layer::onEnter();
    setTouchEnabled(true);
}

void CustomerLayer::onExit() {
    Layer::onExit();
    setTouchEnabled(false);
}

// The offsets are added to the middle of an edge: with the top centre at (400, 600), the top door
// is at (400, 420). A door that is neither Top nor Bottom yields the origin.
Point CustomerLayer::getDoorPosition(_customer_door door) const {
    switch (door) {
    case _customer_door::Top: return ScreenHelper::getTopCenterPoint() + kTopDoorOffset;
    case _customer_door::Bottom: return ScreenHelper::getBottomCenterPoint() + kBottomDoorOffset;
    default: return {};
    }
}

BaseCustomerSprite* CustomerLayer::addCustomer(Model::CustomerBase* customer, _customer_door door) {
    BaseCustomerSprite* sprite = createCustomerSprite(*customer);
    if (!sprite)
        return nullptr;
    // The events must be connected before addChild. Entering a running stage puts a normal sprite
    // into Entrance at once, and whatever is fired then would miss a listener connected later.
    bindBaseEvent(*sprite, *customer);
    sprite->setRoute(door, customer->getPath());
    addChild(sprite, 0, kCustomerTag);
    sprite->setEntrancePosition(getDoorPosition(door));
    return sprite;
}

NormalCustomerSprite* CustomerLayer::addScaredCustomer(_rich_customer_type kind) {
    NormalCustomerSprite* sprite = createNormalSprite(typeOf(kind), kind);
    if (!sprite)
        return nullptr;
    sprite->setTouchable(false);
    // Walk is set before addChild, so that onEnter finds a status and skips the fog of the
    // entrance. The mood comes after it, so that the movement played is "walk_crazy". No position
    // is given here.
    sprite->setStatus(_normal_customer_status::Walk);
    sprite->setMood(_normal_customer_mood::Crazy);
    addChild(sprite, 0, kCustomerTag);
    return sprite;
}

BaseCustomerSprite* CustomerLayer::createCustomerSprite(Model::CustomerBase& customer) {
    if (customer.getType() == _customer_type::Trouble)
        return createTroubleCustomerAndBindEvent(customer);
    // May be null for a type without a sprite; bindNormalEvent then does nothing and addCustomer
    // returns null.
    NormalCustomerSprite* sprite = createNormalSprite(customer.getType());
    bindNormalEvent(sprite, dynamic_cast<Model::NormalCustomer*>(&customer));
    return sprite;
}

NormalCustomerSprite* CustomerLayer::createNormalSprite(_customer_type type,
                                                        std::optional<_rich_customer_type> kind) const {
    // Only the rich sprites take a kind. Left empty, it lets them pick one of their two figures at
    // random.
    switch (type) {
    case _customer_type::NormalMan: return ManCustomerSprite::create(m_delegate);
    case _customer_type::NormalWoman: return WomanCustomerSprite::create(m_delegate);
    case _customer_type::RichMan: return RichManCustomerSprite::create(m_delegate, kind);
    case _customer_type::RichWoman: return RichWomanCustomerSprite::create(m_delegate, kind);
    default: return nullptr;
    }
}

TroubleCustomerSprite* CustomerLayer::createTroubleCustomerAndBindEvent(Model::CustomerBase& customer) {
    auto* trouble = dynamic_cast<Model::TroubleCustomer*>(&customer);
    kv::check(trouble != nullptr, "type is CustomerType_Trouble, but customer is not a TroubleCustomer subObject");
    TroubleCustomerSprite* sprite = TroubleCustomerSprite::create(m_delegate);
    bindTroubleEvent(sprite, *trouble);
    return sprite;
}

void CustomerLayer::bindNormalEvent(NormalCustomerSprite* sprite, Model::NormalCustomer* customer) {
    using Model::NormalCustomer;
    if (!sprite || !customer)
        return;
    // moodChangedEvent is connected only below, so a mood that the customer already has must be
    // copied by hand.
    if (customer->getMood() != _normal_customer_mood::Normal)
        sprite->setMood(customer->getMood());

    customer->moodChangedEvent.connect(sprite, &NormalCustomerSprite::setMood);
    customer->goToPoolEvent.connect(sprite, &NormalCustomerSprite::startGotoPool);
    customer->cancelGoToPoolEvent.connect(sprite, &NormalCustomerSprite::stopGotoPool);
    // These connect event to event: what the model fires is fired again by the layer, and the
    // stage need not know the single customers.
    customer->servedEvent.connect(this, normalSprayEvent);
    customer->poolItemEvent.connect(this, itemSprayEvent);
    customer->servedDoubleEvent.connect(this, doubleSprayEvent);

    sprite->fallDoneEvent.connect(customer, &NormalCustomer::AnimationDroppedOnGroundDone);
    sprite->explodeDoneEvent.connect(customer, &NormalCustomer::AnimationExplodeDone);
    sprite->statusEvent.connect(customer, &NormalCustomer::NormalCustomerStatusChanged);
    sprite->rightPoolEvent.connect(customer, &NormalCustomer::IntoPool);
    sprite->inPoolEvent.connect(this, &CustomerLayer::onCustomerInPool);
    sprite->aboveEvent.connect(this, customerAboveEvent);
    sprite->leaveEvent.connect(this, customerLeaveEvent);
}

void CustomerLayer::bindTroubleEvent(TroubleCustomerSprite* sprite, Model::TroubleCustomer& customer) {
    if (!sprite)
        return;
    customer.statusChangedEvent.connect(sprite, &TroubleCustomerSprite::setStatus);
    sprite->clickedEvent.connect(&customer, &Model::TroubleCustomer::Clicked);
}

// Removal runs both ways. When the sprite leaves by itself, removedEvent has the model clear the
// customer; when the model drops the customer, removeEvent tells the sprite. A wrong pool reaches
// the model first and then the layer's errorSprayEvent.
void CustomerLayer::bindBaseEvent(BaseCustomerSprite& sprite, Model::CustomerBase& customer) {
    using Model::CustomerBase;
    sprite.wrongPoolEvent.connect(&customer, &CustomerBase::IntoPool).connect(this, errorSprayEvent);
    sprite.removedEvent.connect(&customer, &CustomerBase::clear);
    sprite.entranceDoneEvent.connect(&customer, &CustomerBase::onEntanceAnimationDone);
    customer.removeEvent.connect(&sprite, &BaseCustomerSprite::onRemoveByModel);
}

void CustomerLayer::onCustomerInPool(BaseCustomerSprite* sprite) {
    auto& event = sprite->getGender() == _game_gender::Man ? manPoolCustomerEvent : womanPoolCustomerEvent;
    event.fire(sprite->getSpecificType());
}

void CustomerLayer::removeAllCustomer() {
    // Searches afresh after each removal instead of walking children() while it shrinks. A sprite
    // added under another tag than kCustomerTag would be left behind.
    while (Node* customer = childByTag(kCustomerTag))
        removeChild(customer);
}

// The Refs keep each sprite alive while a caller loops, even if a handler removes it from the
// layer meanwhile. Children are held back to front, hence the reversal.
std::vector<Ref<BaseCustomerSprite>> CustomerLayer::getCustomers() const {
    std::vector<Ref<BaseCustomerSprite>> customers;
    for (const auto& child : children()) {
        if (auto* customer = dynamic_cast<BaseCustomerSprite*>(child.get()))
            customers.emplace_back(customer);
    }
    std::ranges::reverse(customers);
    return customers;
}

void CustomerLayer::updateByParent() {
    for (const auto& customer : getCustomers()) {
        // The list is a snapshot, so a customer that an earlier one's update took off the stage
        // still turns up here and must be skipped.
        if (customer->isRunning())
            customer->updateByParent();
    }
}

void CustomerLayer::gamePause() {
    pause();
    // Held customers are let go before the children are paused. Letting go can start a fall or a
    // dive, which then stops with everything else and goes on in gameResume.
    for (const auto& customer : getCustomers()) {
        if (customer->isRunning())
            customer->cancleTouch();
    }
    for (const auto& child : children())
        child->pause();
}

void CustomerLayer::gameResume() {
    resume();
    for (const auto& child : children())
        child->resume();
}

BaseSceneAnimation* CustomerLayer::addScenceAnimation(const Utils::AnimationAttr& attr) {
    BaseSceneAnimation* animation = BaseSceneAnimation::create(attr);
    if (animation) {
        // Anchored at the middle of its lower edge, so that position().y is where it stands, the
        // height by which floorZOrder sorts it among the customers.
        animation->setAnchor({0.5f, 0});
        addChild(animation, floorZOrder(animation->position().y));
    }
    return animation;
}

bool CustomerLayer::onTouchBegan(Touch& touch) {
    // m_beneath is empty until leaveTouchesTo is called, and calling an empty std::function
    // throws, hence the first test.
    if (m_beneath && m_beneath(touch))
        return false;
    for (const auto& customer : getCustomers()) {
        if (customer->isTouchable() && customer->touchBegan(touch)) {
            customer->setTouchObj(&touch);
            return true;
        }
    }
    return false;
}

void CustomerLayer::onTouchMoved(Touch& touch) {
    if (BaseCustomerSprite* customer = customerUnder(touch))
        customer->touchMoved(touch);
}

void CustomerLayer::onTouchEnded(Touch& touch) {
    if (BaseCustomerSprite* customer = customerUnder(touch)) {
        customer->touchEnded(touch);
        customer->setTouchObj(nullptr);
    }
}

// Compares touches by address. A customer that no finger holds has a null touch and never matches;
// a finger that no customer took gives null, and its moves and end are ignored.
BaseCustomerSprite* CustomerLayer::customerUnder(const Touch& touch) const {
    const auto customers = getCustomers();
    const auto found = std::ranges::find(customers, &touch, &BaseCustomerSprite::getTouch);
    return found == customers.end() ? nullptr : found->get();
}

} // namespace UI
