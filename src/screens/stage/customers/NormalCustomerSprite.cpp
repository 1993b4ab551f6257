/*
 * Drives a bather through its statuses: in through the fog, walking, grabbed, then falling or
 * going into a pool, unless it explodes or ducks away. Every change goes through setStatus, which
 * starts the movement or effect and then fires statusEvent. The next change comes from the end of
 * a movement in animationEvent, from the finger, or from a mood set by the model. Mood picks the
 * walking movement, and Explode and Duck also force a status.
 */
#include "screens/stage/customers/NormalCustomerSprite.h"

#include "engine/actions/Actions.h"
#include "engine/core/Singleton.h"
#include "korvlib/errors/ErrorHook.h"
#include "korvlib/random/Random.h"
#include "platform/audio/AudioManager.h"

#include <fmt/format.h>

namespace UI {

using namespace engine;
using Utils::AudioManager;

namespace {

using Status = NormalCustomerSprite::Status;
using Mood = NormalCustomerSprite::Mood;

constexpr std::string_view kFog = "fog";
constexpr std::string_view kFall = "fall";
constexpr std::string_view kExplode = "explode";

constexpr float kGrabbedScale = 1.3f;
constexpr Point kExplosionPosition{70, 95};

constexpr Point kAboveWater{0, 45};
constexpr float kToPoolSeconds = 0.1f;
constexpr float kDiveSeconds = 0.28f;
constexpr float kDismaySeconds = 0.2f;
constexpr float kSinkSeconds = 0.3f;

// Asking the physics for the pool below is left to every fifth move of any customer.
struct MoveCounter {
    static constexpr int kMovesPerLookUp = 5;

    // The count runs 1, 2, 3, 4, 0, so the fifth, tenth and fifteenth calls are due. One counter
    // serves all customers, since it is a singleton.
    bool isLookUpDue() { return (count = (count + 1) % kMovesPerLookUp) == 0; }

    int count = 0;
};

std::string_view getMoodString(Mood mood) {
    switch (mood) {
    case Mood::Happy: return "happy";
    case Mood::Mad: return "mad";
    case Mood::Crazy: return "crazy";
    default: return "normal";
    }
}

// Empty for a status that an effect shows in the figure's stead.
std::string getAnimationName(Status status, Mood mood) {
    switch (status) {
    case Status::Walk: return fmt::format("walk_{}", getMoodString(mood));
    case Status::Grabbed: return "grabed";
    case Status::Fall:
    case Status::IntoRightPool: return std::string(kFall);
    case Status::IntoWrongPool: return "error_pool";
    default: return {};
    }
}

template <class Sprite>
Sprite* createRich(Utils::ICustomerDelegate* delegate, std::optional<_rich_customer_type> kind,
                   _rich_customer_type first, _rich_customer_type second) {
    // Without a kind, a random 0 picks the first figure and a 1 the second.
    if (!kind)
        kind = Korvlib::Random::getValue(0, 1) == 0 ? first : second;
    auto* sprite = make<Sprite>(*kind);
    return sprite->init(delegate) ? sprite : nullptr;
}

} // namespace

bool NormalCustomerSprite::init(Utils::ICustomerDelegate* delegate) {
    // Touch handling and poolBelow() use the delegate without testing it, so it must be there from
    // the start.
    kv::check(delegate != nullptr, "NormalCustomerSprite::init()  ICustomerDelegate is null");
    return BaseCustomerSprite::init(delegate);
}

void NormalCustomerSprite::onEnter() {
    BaseCustomerSprite::onEnter();
    // A sprite given a status before it was added, or entering a second time, keeps that status.
    if (m_status == Status::None)
        setStatus(Status::Entrance);
}

void NormalCustomerSprite::onExit() {
    BaseCustomerSprite::onExit();
    cancleTouch();
}

// Repeats and None are ignored, and a dive under way is not broken off by Duck. m_status already
// holds the new value when onStatusChanged runs, so code called from there sees the new status.
void NormalCustomerSprite::setStatus(Status status) {
    const bool inPool = m_status == Status::IntoRightPool || m_status == Status::IntoWrongPool;
    if (status == Status::None || status == m_status || (status == Status::Duck && inPool))
        return;
    onStatusChanged(std::exchange(m_status, status));
}

void NormalCustomerSprite::onStatusChanged(Status old) {
    // Multiplied on grabbing and divided on release, so a scale of 1 goes to 1.3 and back. Both
    // must use the same factor, or the figure would change size with every grab.
    if (m_status == Status::Grabbed)
        setScale(scaleX() * kGrabbedScale);
    else if (old == Status::Grabbed)
        setScale(scaleX() / kGrabbedScale);

    doAnimationWithStatus(old);
    statusEvent.fire(m_status);

    if (old == Status::Grabbed)
        hoverOver(_game_gender::None);
}

void NormalCustomerSprite::doAnimationWithStatus(Status old) {
    // The mood stays Frozen while the customer is held without its ice. doWalking freezes it again
    // once it has landed.
    if (m_status == Status::Grabbed && m_mood == Mood::Frozen)
        doThaw();
    safePlayMovement(getAnimationName(m_status, m_mood));

    switch (m_status) {
    case Status::Entrance: return enterThrough(kFog);
    case Status::Walk: return doWalking(old);
    case Status::IntoRightPool: return doDiving();
    case Status::IntoWrongPool: return doErrorPool();
    case Status::Explode: return doExplode();
    case Status::Duck: return doDuck();
    default: return;
    }
}

void NormalCustomerSprite::doWalking(Status old) {
    if (m_mood == Mood::Frozen)
        doFreeze();
    else if (!isSprinting())
        old == Status::Entrance ? walkFromDoor() : walkAnyWay();
}

void NormalCustomerSprite::doDiving() {
    // With the center at (300, 200), it moves to (300, 245) in 0.1 s and drops to (300, 200) in
    // 0.28 s. Arrival is reported only after that.
    const Point center = getPoolCenterPosition(getGender());
    runAction(act::sequence({act::moveTo(kToPoolSeconds, center + kAboveWater), act::moveTo(kDiveSeconds, center),
                             act::call([this] { onGotoPoolAnimationEnd(getGender()); })}));
}

void NormalCustomerSprite::doErrorPool() {
    const _game_gender pool = otherPool(getGender());
    const Point center = getPoolCenterPosition(pool);
    runAction(act::sequence({act::moveTo(kToPoolSeconds, center + kAboveWater), act::wait(kDismaySeconds),
                             act::sineIn(act::moveTo(kSinkSeconds, center)),
                             act::call([this, pool] { onGotoPoolAnimationEnd(pool); })}));
}

void NormalCustomerSprite::doExplode() {
    deactivateBody();
    if (Armature* explosion = playEffect(kExplode, kAnchorCenter)) {
        // The figure stays visible until the frame event, then the explosion alone is seen. The
        // end of the "explode" movement removes the sprite in animationEvent.
        explosion->setPosition(kExplosionPosition);

        // Its one frame event is the bang.
        explosion->animation().setFrameCallback([this](auto&&...) { vanish(); });
    }
    AudioManager::sharedAudioManager().playEffect(AUDIO_ID::AngryExplosion);
}

void NormalCustomerSprite::setMood(Mood mood) {
    if (mood != Mood::None && mood != m_mood)
        onMoodChanged(std::exchange(m_mood, mood));
}

void NormalCustomerSprite::onMoodChanged(Mood old) {
    // Ducking is final: a later mood is stored but shows nothing.
    if (old == Mood::Duck)
        return;
    if (old == Mood::Frozen)
        doThaw();
    if (m_mood == Mood::Crazy)
        AudioManager::sharedAudioManager().playEffect(AUDIO_ID::AngryWarning);

    if (m_mood == Mood::Explode) {
        setStatus(Status::Explode);
    } else if (m_mood == Mood::Duck) {
        setStatus(Status::Duck);
    } else {
        // Only the name for Walk depends on the mood: Mad gives "walk_mad". Frozen has no name of
        // its own, so "walk_normal" is chosen before doFreeze.
        safePlayMovement(getAnimationName(m_status, m_mood));
        if (m_mood == Mood::Frozen)
            doFreeze();
    }
}

void NormalCustomerSprite::animationEvent(Armature& armature, const std::string& movement) {
    if (movement == kFog) {
        onEntranceEnd(armature);
    } else if (movement == kFall && m_status == Status::Fall) {
        // A dive into the right pool plays "fall" too, so without the status test above a diver
        // would be sent walking. The landing is reported before the status changes to Walk.
        fallDoneEvent.fire(false);
        setStatus(Status::Walk);
    } else if (movement == kDuck) {
        removeFromParent();
    } else if (movement == kExplode) {
        // The event goes out first, since removal may destroy the sprite.
        explodeDoneEvent.fire(false);
        removeFromParent();
    }
}

void NormalCustomerSprite::onEntranceEnd(Armature& fog) {
    fog.removeFromParent();
    // It ducked while still in the fog: the figure stays hidden, and the end of the "duck"
    // movement removes the sprite.
    if (m_status == Status::Duck)
        return;
    showCustomer();
    setStatus(Status::Walk);
    entranceDoneEvent.fire(false);
}

bool NormalCustomerSprite::onTouchBegan(Touch& touch) {
    if (!canTouch())
        return false;
    // Keeps the figure from jumping to the finger. At (100, 100), touched at (110, 130), the
    // offset is (-10, -30); a finger at (210, 230) then puts it at (200, 200).
    m_grabOffset = position() - parent()->convertToLocal(touch.location());
    setStatus(Status::Grabbed);
    getDelegate()->onTouchBegan(getB2Body(), position());
    return true;
}

void NormalCustomerSprite::onTouchMoved(Touch& touch) {
    follow(touch);
    if (singleton<MoveCounter>().isLookUpDue())
        hoverOver(poolBelow());
}

void NormalCustomerSprite::onTouchEnded(Touch& touch) {
    // The last position must be applied first, because drop() looks for a pool where the figure
    // now is.
    follow(touch);
    drop();
}

void NormalCustomerSprite::cancleTouch() {
    BaseCustomerSprite::cancleTouch();
    if (m_status == Status::Grabbed)
        drop();
}

void NormalCustomerSprite::follow(const Touch& touch) {
    Point place = parent()->convertToLocal(touch.location()) + m_grabOffset;
    // Corrects the place in passing, so that the node and the physics are both given the point
    // kept on the screen.
    checkPosition(place);
    setPosition(place);
    getDelegate()->onTouchMoved(getB2Body(), place);
}

void NormalCustomerSprite::drop() {
    // Looked up anew, since m_hoveredPool may be several moves old. A man over the women's pool
    // gets IntoWrongPool, but Fall if that pool is closed.
    const _game_gender pool = poolBelow();
    if (!hasPool(pool) || !checkPoolCanDiving(pool))
        setStatus(Status::Fall);
    else
        setStatus(pool == getGender() ? Status::IntoRightPool : Status::IntoWrongPool);
}

_game_gender NormalCustomerSprite::poolBelow() const {
    // The box is in the sprite's own coordinates, while the delegate is asked with an origin in
    // the world's.
    const Rect box = getArmature()->boundingBox();
    return getDelegate()->getBodyInScopeOfWhich({convertToWorld(box.origin), box.size});
}

void NormalCustomerSprite::hoverOver(_game_gender pool) {
    const _game_gender old = std::exchange(m_hoveredPool, pool);
    if (pool == old)
        return;
    // Going straight from one pool to the other fires aboveEvent for the new one before leaveEvent
    // for the old. Staying over the same pool fires nothing.
    if (hasPool(pool))
        aboveEvent.fire(pool);
    if (hasPool(old))
        leaveEvent.fire(old);
}

ManCustomerSprite* ManCustomerSprite::create(Utils::ICustomerDelegate* delegate) {
    return engine::create<ManCustomerSprite>(delegate);
}

WomanCustomerSprite* WomanCustomerSprite::create(Utils::ICustomerDelegate* delegate) {
    return engine::create<WomanCustomerSprite>(delegate);
}

// addScaredCustomer names the kind, so that the wanted figure appears; a customer of the model
// comes without one and may get either.
RichManCustomerSprite* RichManCustomerSprite::create(Utils::ICustomerDelegate* delegate,
                                                     std::optional<_rich_customer_type> kind) {
    return createRich<RichManCustomerSprite>(delegate, kind, _rich_customer_type::RichMan1,
                                             _rich_customer_type::RichMan2);
}

RichWomanCustomerSprite* RichWomanCustomerSprite::create(Utils::ICustomerDelegate* delegate,
                                                         std::optional<_rich_customer_type> kind) {
    return createRich<RichWomanCustomerSprite>(delegate, kind, _rich_customer_type::RichWoman1,
                                               _rich_customer_type::RichWoman2);
}

} // namespace UI
