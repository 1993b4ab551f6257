/*
 * Turns each accepted status into movement, physics and sound. setStatus stores the new status
 * first and then runs its step; the end of the fog leads on to Walk, and a tap to ThrownOut. Being
 * thrown out only starts a closing animation, and the sprite leaves the scene when animationEvent
 * hears of it. The bonus variant changes the pool, the entrance and the way of being thrown out,
 * and leaves the rest to its base.
 */
#include "screens/stage/customers/TroubleCustomerSprite.h"

#include "korvlib/random/Random.h"
#include "platform/audio/AudioManager.h"

#include <array>

namespace UI {

using namespace engine;
using Utils::AudioManager;

namespace {

constexpr std::string_view kFog = "harmful_fog";
constexpr std::string_view kBlast = "blast";
constexpr std::string_view kBeaten = "beaten";

constexpr int kBlastZ = 10000;
constexpr _game_gender kBonusPool = _game_gender::Woman;

_rich_customer_type createType() {
    using enum _rich_customer_type;
    constexpr std::array kKinds{TroubleKappa, TroubleNoFace, TroubleGiant, TroubleDeath};
    return kKinds[static_cast<std::size_t>(Korvlib::Random::getValue(0, kKinds.size() - 1))];
}

} // namespace

TroubleCustomerSprite* TroubleCustomerSprite::create(Utils::ICustomerDelegate* delegate) {
    return engine::create<TroubleCustomerSprite>(delegate);
}

TroubleCustomerSprite::TroubleCustomerSprite() : BaseCustomerSprite(createType(), _game_gender::None) {}

bool TroubleCustomerSprite::init(Utils::ICustomerDelegate* delegate) {
    if (!BaseCustomerSprite::init(delegate))
        return false;
    setStatus(Status::Entrance);
    return true;
}

void TroubleCustomerSprite::setStatus(Status status) {
    // canTouch looks at the old status here, so nothing follows ThrownOut or Duck. A repeat is
    // dropped too, which keeps its animation from starting over.
    if (status != Status::None && status != m_status && canTouch())
        doAnimationWithStatus(std::exchange(m_status, status));
}

void TroubleCustomerSprite::doAnimationWithStatus(Status old) {
    // Each way out of Frozen passes here, before the new status starts its own animation.
    if (old == Status::Frozen)
        doThaw();

    switch (m_status) {
    case Status::Walk:
        walkAnyWay();
        safePlayMovement("walk");
        break;
    case Status::Warning: safePlayMovement("pro_into"); break;
    case Status::Rush:
        doSprint();
        safePlayMovement("rush");
        break;
    case Status::ThrownOut: doKickout(); break;
    case Status::Entrance: doEntrance(); break;
    case Status::Frozen: doFreeze(); break;
    case Status::Duck: doDuck(); break;
    case Status::InPool:
    case Status::None: break;
    }
}

bool TroubleCustomerSprite::canRequestVelocity() const {
    // Duck is not in the list: it may still be given a velocity, but canSprintToPool keeps it from
    // heading for a pool.
    return m_status != Status::InPool && m_status != Status::ThrownOut && m_status != Status::Entrance &&
           m_status != Status::Frozen;
}

bool TroubleCustomerSprite::onClicked() {
    if (canTouch()) {
        // The status changes before the event fires, so listeners find it ThrownOut, and a second
        // tap during the closing animation does nothing more.
        setStatus(Status::ThrownOut);
        clickedEvent.fire(false);
    }
    return true;
}

void TroubleCustomerSprite::enterThroughFog() {
    enterThrough(kFog);
}

void TroubleCustomerSprite::doEntrance() {
    enterThroughFog();
    AudioManager::sharedAudioManager().playEffect(AUDIO_ID::TroubleMakerEntrance);
}

void TroubleCustomerSprite::doSprint() {
    // Without a body there is nothing to ask the delegate about, and the men's pool is taken.
    startGotoPool(getB2Body() ? getDelegate()->getObjectGender(getB2Body()) : _game_gender::Man);
}

void TroubleCustomerSprite::doKickout() {
    setTouchable(false);
    deactivateBody();
    stopGotoPool();
    stopAllActions();
    playEffect(kBlast, {0.5f, 0}, kBlastZ);
    vanish();
    AudioManager::sharedAudioManager().playEffect(AUDIO_ID::TroubleMakerDestroyed);
}

void TroubleCustomerSprite::animationEvent(Armature& armature, const std::string& movement) {
    if (movement == kBlast || movement == kDuck)
        removeFromParent();
    else if (movement == kFog)
        onEntranceAnimationEnd(armature);
}

void TroubleCustomerSprite::onEntranceAnimationEnd(Armature& fog) {
    // The fog goes in any case, but a customer tapped or turned into a duck while it played must
    // not be set walking or shown again.
    fog.removeFromParent();
    if (!canTouch())
        return;
    setStatus(Status::Walk);
    showCustomer();
    entranceDoneEvent.fire(false);
}

BonusTroubleCustomerSprite* BonusTroubleCustomerSprite::create(Utils::ICustomerDelegate* delegate) {
    return engine::create<BonusTroubleCustomerSprite>(delegate);
}

void BonusTroubleCustomerSprite::doSprint() {
    startGotoPool(kBonusPool);
}

void BonusTroubleCustomerSprite::doKickout() {
    AudioManager::sharedAudioManager().playEffect(AUDIO_ID::ThrowTroubleMaker);
    setTouchable(false);
    stopAllActions();
    // This movement takes the place of the blast, so the override of animationEvent has to know
    // its name to remove the sprite.
    safePlayMovement(kBeaten);
}

Point BonusTroubleCustomerSprite::getPoolCenterPosition(_game_gender pool) const {
    return pool == kBonusPool ? m_bonusPoolPosition : TroubleCustomerSprite::getPoolCenterPosition(pool);
}

void BonusTroubleCustomerSprite::animationEvent(Armature& armature, const std::string& movement) {
    if (movement == kBeaten)
        removeFromParent();
    else
        TroubleCustomerSprite::animationEvent(armature, movement);
}

} // namespace UI
