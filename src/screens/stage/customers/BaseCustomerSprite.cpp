/*
 * Ties a customer's figure to a physics body that the delegate makes, moves and destroys. Normally
 * the body walks, by a random force or along a route from the door; while the customer is frozen,
 * turned into a duck or sprinting to a pool, the body is switched off. A sprint is stepped by
 * updateByParent and ends in onGotoPoolAnimationEnd, which reports the right or the wrong pool and
 * removes the customer. Each removal through removeFromParentAndCleanup gives the body back first.
 */
#include "screens/stage/customers/BaseCustomerSprite.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "korvlib/screen/ScreenHelper.h"
#include "screens/stage/customers/Figures.h"

#include <algorithm>
#include <cmath>

namespace UI {

using namespace engine;
using Utils::ScreenHelper;

namespace {

constexpr Point kFeet{0.5f, 0};
constexpr int kIceTag = 4372;
constexpr float kThawSeconds = 0.5f;

} // namespace

// Whoever stands lower on the screen is drawn in front: with the top at 640, y 100 gives 540 and y
// 300 gives 340.
int floorZOrder(float y) {
    return static_cast<int>(ScreenHelper::getTopY() - y);
}

BaseCustomerSprite::~BaseCustomerSprite() {
    // The body was created with a pointer to this node, so it must not outlive it. After an
    // ordinary removal m_body is null already and this does nothing.
    destroyBody();
}

bool BaseCustomerSprite::init(Utils::ICustomerDelegate* delegate) {
    m_delegate = delegate;
    const std::string_view figure = figureName(m_kind);
    // A kind without a figure, or a figure that isn't present, makes init fail before a child or a
    // body exists.
    m_armature = figure.empty() ? nullptr : Armature::createIfPresent(figure);
    if (!m_armature)
        return false;

    setAnchor(kFeet);
    // Must come before anchorInPoints, which is worked out from the size. With both anchors at the
    // feet, the figure stands exactly on the node's position.
    setContentSize(m_armature->contentSize());
    m_armature->setAnchor(kFeet);
    m_armature->setPosition(anchorInPoints());
    listenTo(*m_armature);
    addChild(m_armature);

    createB2Body();
    setTouchable(true);
    return true;
}

std::string BaseCustomerSprite::getShapeName() const {
    return std::string(bodyName(m_kind));
}

void BaseCustomerSprite::createB2Body() {
    // Without a delegate there is no body, so the methods below test m_body alone before they use
    // m_delegate.
    if (m_delegate) {
        m_body = m_delegate->createCustomerBody(
            {.spriteType = _sprite_type::Customer, .shapeName = getShapeName(), .position = position(), .node = this});
    }
}

void BaseCustomerSprite::destroyBody() {
    // The member is cleared before the delegate is called, so a second call finds null and can't
    // destroy the body twice.
    if (m_body)
        m_delegate->destoryCustomerBody(std::exchange(m_body, nullptr));
}

void BaseCustomerSprite::moveBodyTo(Point position) {
    if (m_body)
        m_delegate->updateBodyPosition(m_body, position);
}

void BaseCustomerSprite::deactivateBody() {
    if (m_body)
        m_delegate->avtiveBody(m_body, false);
}

void BaseCustomerSprite::walkAnyWay() {
    if (m_body)
        m_delegate->applyRandomForce(m_body, false);
}

void BaseCustomerSprite::walkFromDoor() {
    // Without a route the customer wanders off at random instead.
    if (m_body && m_route)
        m_delegate->applyPathVelocity(m_body, m_route->path, m_route->door);
    else
        walkAnyWay();
}

void BaseCustomerSprite::setPosition(Point position) {
    // The check runs with or without a body, and clamps position itself, so the lines below use
    // the corrected point. The body is moved here only at a wall; elsewhere the caller has to do
    // it, as updateByParent does.
    if (const DIRECTION wall = checkPosition(position); wall != DIRECTION::None && m_body) {
        moveBodyTo(position);
        m_delegate->hittingWall(m_body, wall);
    }
    Node::setPosition(position);
    setZOrder(floorZOrder(position.y));
}

DIRECTION BaseCustomerSprite::checkPosition(Point& position) const {
    Rect floor = ScreenHelper::getVisibleRect();
    // The position is that of the feet, so the floor ends one figure below the top: 640 high with
    // a figure of 100 lets y go up to 540. The figure must not be taller than the screen, or
    // std::clamp gets its bounds in the wrong order.
    floor.size.height -= contentSize().height;

    const Point wanted = position;
    position = {std::clamp(wanted.x, floor.minX(), floor.maxX()), std::clamp(wanted.y, floor.minY(), floor.maxY())};
    // In a corner the vertical wall wins, since a single direction can be reported.
    if (wanted.y != position.y)
        return wanted.y > position.y ? DIRECTION::Top : DIRECTION::Bottom;
    if (wanted.x != position.x)
        return wanted.x > position.x ? DIRECTION::Right : DIRECTION::Left;
    return DIRECTION::None;
}

void BaseCustomerSprite::setEntrancePosition(Point position) {
    setPosition(position);
    moveBodyTo(position);
}

// The figures are drawn facing left.
void BaseCustomerSprite::setDirection(DIRECTION direction) {
    // Copies just the sign, so the size survives: -0.8 becomes 0.8 for left, and stays -0.8 for
    // right. Up and down leave the figure as it faces.
    if (direction == DIRECTION::Left || direction == DIRECTION::Right)
        m_armature->setScaleX(std::copysign(m_armature->scaleX(), direction == DIRECTION::Left ? 1.0f : -1.0f));
}

bool BaseCustomerSprite::safePlayMovement(std::string_view name) {
    ArmatureAnimation& animation = m_armature->animation();
    return animation.hasMovement(name) && animation.play(name);
}

bool BaseCustomerSprite::safePlayMovement(int index) {
    ArmatureAnimation& animation = m_armature->animation();
    return index >= 0 && index < animation.movementCount() && animation.playByIndex(index);
}

void BaseCustomerSprite::moveToPool() {
    // Figures without such a bone are left alone.
    if (Bone* shadow = m_armature->bone("shadow"))
        shadow->showDisplay(0);
}

void BaseCustomerSprite::moveFromPool() {
    if (Bone* shadow = m_armature->bone("shadow"))
        shadow->showDisplay(kNoDisplay);
}

void BaseCustomerSprite::listenTo(Armature& armature) {
    armature.animation().setMovementCallback([this](Armature& source, MovementEvent event, const std::string& name) {
        // Starts are filtered out; the remaining events go to animationEvent. Effects are wired up
        // here as well as the figure, so the handler has to tell them apart by source or name.
        if (event != MovementEvent::Start)
            animationEvent(source, name);
    });
}

// Plays the movement that bears the armature's own name. Returns null when there is no such
// armature, which callers must allow for; otherwise the effect belongs to this node as a child.
Armature* BaseCustomerSprite::playEffect(std::string_view name, Point anchor, int zOrder) {
    Armature* effect = Armature::createIfPresent(name);
    if (!effect)
        return nullptr;
    effect->setAnchor(anchor);
    effect->setPosition(anchorInPoints());
    listenTo(*effect);
    addChild(effect, zOrder);
    effect->animation().play(name);
    return effect;
}

void BaseCustomerSprite::enterThrough(std::string_view fog) {
    hiddenCustomer();
    // The customer appears on a frame event inside the fog's animation, so it can step out while
    // the cloud still hangs there.
    if (Armature* cloud = playEffect(fog, kPuffAnchor))
        cloud->animation().setFrameCallback([this](auto&&...) { showCustomer(); });
}

void BaseCustomerSprite::vanish() {
    m_vanished = true;
    hiddenCustomer();
}

void BaseCustomerSprite::doFreeze() {
    deactivateBody();
    m_armature->animation().pause();
    // Ice that is still there, perhaps melting, is used again. Stopping its actions also cancels
    // the removal at the end of the thaw, which would otherwise leave a frozen customer without
    // ice.
    if (Node* ice = childByTag(kIceTag)) {
        ice->stopAllActions();
        ice->setOpacity(kOpaque);
        return;
    }
    // The stage's common resources hold the picture, so it is known to be there.
    Sprite* fresh = Sprite::fromFile(kFrozenPicture);
    fresh->setAnchor(kFeet);
    fresh->setPosition(anchorInPoints());
    addChild(fresh, 0, kIceTag);
}

void BaseCustomerSprite::doThaw() {
    Node* ice = childByTag(kIceTag);
    // No ice means not frozen, so an unmatched call changes nothing.
    if (!ice)
        return;
    m_armature->animation().resume();
    // The figure moves again at once, while the ice takes another half second to fade.
    ice->runAction(act::sequence({act::fadeOut(kThawSeconds), act::removeSelf()}));
    if (canRequestVelocity())
        walkAnyWay();
}

void BaseCustomerSprite::doDuck() {
    deactivateBody();
    setTouchable(false);
    vanish();
    playEffect(kDuck, kPuffAnchor);
}

Point BaseCustomerSprite::getPoolCenterPosition(_game_gender pool) const {
    return m_delegate ? m_delegate->getPoolLayerCenter(pool) : Point{};
}

void BaseCustomerSprite::startGotoPool(_game_gender pool) {
    // With the body off, physics doesn't pull against the steps that updateByParent takes.
    deactivateBody();
    m_sprint = {position(), getPoolCenterPosition(pool), pool};
    setDirection(m_sprint.getDirection());
}

void BaseCustomerSprite::stopGotoPool() {
    m_sprint = {};
    if (canRequestVelocity())
        walkAnyWay();
}

void BaseCustomerSprite::updateByParent() {
    if (!isSprinting() || !canSprintToPool())
        return;
    // Read back each time, because setPosition may have clamped the last step at a wall.
    m_sprint.setCurrent(position());
    if (m_sprint.step()) {
        onGotoPoolAnimationEnd(m_sprint.getSprintGender());
        m_sprint = {};
    } else {
        setPosition(m_sprint.getCurrent());
        // Uses position(), the clamped point, and not the sprint's own, so body and figure stay
        // together.
        moveBodyTo(position());
    }
}

void BaseCustomerSprite::onGotoPoolAnimationEnd(_game_gender pool) {
    // The pool decides by gender alone. The right one fires two events, the second with the
    // customer itself, so both come before the removal below.
    if (pool == m_gender) {
        rightPoolEvent.fire(pool);
        inPoolEvent.fire(this);
    } else {
        wrongPoolEvent.fire(pool);
    }
    removeFromParent();
}

void BaseCustomerSprite::onRemoveByModel() {
    // Set first, because the removal reads it to decide whether to fire removedEvent: whoever
    // calls this method gets no such event back.
    m_removedByModel = true;
    removeFromParent();
}

void BaseCustomerSprite::removeFromParentAndCleanup(bool cleanup) {
    destroyBody();
    if (!m_removedByModel)
        removedEvent.fire(false);
    // Comes last, as the parent may hold the last reference and nothing of this object may be used
    // after it.
    Node::removeFromParentAndCleanup(cleanup);
}

} // namespace UI
