/*
 * Runs one pool on timers and animation callbacks. Bathers queue in the order of their seats, and
 * either flush takes them from the front, one per tick, until a tick finds the queue empty and
 * ends its timer. Sprays are drawn from a small stock of hidden armatures and return to it when
 * their movement ends. Both queues hold plain pointers to child nodes, so a bather is taken out of
 * its queue before its node is removed.
 */
#include "screens/stage/pools/BasePoolLayer.h"

#include "engine/core/Singleton.h"
#include "korvlib/errors/ErrorHook.h"
#include "platform/audio/AudioManager.h"
#include "rules/items/ItemBase.h"
#include "screens/stage/items/ItemSprite.h"
#include "screens/stage/pools/PoolSprites.h"
#include "ui/animation/BaseSceneAnimation.h"
#include "ui/animation/Decorations.h"

#include <optional>

namespace UI {

using namespace engine;
using Utils::AudioManager;

namespace {

constexpr int kBatherTag = 19;
constexpr int kBubbleTag = 547;
constexpr int kOverPoolZ = 1000;

constexpr Color kDimmed = Color::hex(0xc8c8c8);
constexpr float kBatherScale = 0.7f;
constexpr Point kBatherAnchor{0.5f, 0.2f};

constexpr Point kSprayAnchor{0.5f, 0.3f};
constexpr std::size_t kMostIdleSprays = 3;

constexpr Point kFlushOffset{10, 50}; // x is towards the pool's edge of the screen
constexpr float kFirstRemovalDelay = 0.3f;
constexpr float kRemovalInterval = 0.325f;
constexpr float kExplosionInterval = 0.3f;
constexpr float kPanicSeconds = 3;
constexpr float kEmptyPoolPanicSeconds = 1;

// The pools share one loop, so that two flushes do not sound twice.
class FullPoolSound {
public:
    // Stops the old loop first, because its number would be overwritten and nothing here could end
    // it any more.
    void start() {
        stop();
        m_sound = AudioManager::sharedAudioManager().playEffect(AUDIO_ID::FullPool, true);
    }

    void stop() {
        if (const auto sound = std::exchange(m_sound, std::nullopt))
            AudioManager::sharedAudioManager().stopEffect(*sound);
    }

private:
    std::optional<unsigned> m_sound;
};

} // namespace

// The z order is the layer's height minus y: in a layer 960 high, a node at y 200 gets 760 and one
// at y 300 gets 660. It is worked out once, so the position has to be set before the call.
void BasePoolLayer::addChildAndSetZorderByPosition(Node* child) {
    addChild(child, static_cast<int>(contentSize().height - child->position().y));
}

void BasePoolLayer::changeColor(bool bright) {
    if (Node* picture = childByTag(kPictureTag))
        picture->setColor(bright ? kWhite : kDimmed);
}

// Only the step from zero to one dims the picture. With two customers held over the pool, the
// first to leave brings the count to 1 and the pool stays dim.
void BasePoolLayer::onCustomerAbove(_game_gender pool) {
    if (pool == getPoolGender() && m_aboveCustomerCounter++ == 0)
        changeColor(false);
}

void BasePoolLayer::onCustomerLeave(_game_gender pool) {
    if (pool != getPoolGender())
        return;
    kv::check(m_aboveCustomerCounter > 0, "BasePoolLayer::onCustomerLeave:: the m_aboveCustomerCounter < 0");
    if (--m_aboveCustomerCounter == 0)
        changeColor(true);
}

void BasePoolLayer::addScenceSingleCustomer(_rich_customer_type kind) {
    BathingCustomer* bather = m_bathers.size() < m_seats.size() ? BathingCustomer::create(kind) : nullptr;
    if (!bather)
        return;
    // The number of bathers is the index of the next seat: with one of three seats taken, the
    // newcomer gets m_seats[1].
    const Point seat = m_seats[m_bathers.size()];
    bather->setScale(kBatherScale);
    // setScale sets both axes, so the mirroring of bathers left of the centre has to come after
    // it.
    if (seat.x < m_center.x)
        bather->setScaleX(-kBatherScale);
    bather->setAnchor(kBatherAnchor);
    bather->setTag(kBatherTag);
    bather->setPosition(seat);
    addChildAndSetZorderByPosition(bather);
    m_bathers.push_back(bather);
}

void BasePoolLayer::addScenceCustomer(const std::vector<_rich_customer_type>& kinds) {
    for (const _rich_customer_type kind : kinds)
        addScenceSingleCustomer(kind);
}

Armature* BasePoolLayer::getSpray() {
    if (!m_idleSprays.empty()) {
        Armature* spray = m_idleSprays.front();
        m_idleSprays.pop_front();
        spray->setVisible(true);
        return spray;
    }

    Armature* spray = Armature::createIfPresent("spray");
    if (!spray)
        return nullptr;
    spray->setAnchor(kSprayAnchor);
    spray->setPosition(m_center);
    // Connected once for each armature: a reused spray keeps this callback, which returns it to
    // the stock at an event other than a start.
    spray->animation().setMovementCallback([this](Armature& source, MovementEvent event, const std::string&) {
        if (event != MovementEvent::Start)
            recycleSpray(source);
    });
    addChildAndSetZorderByPosition(spray);
    return spray;
}

void BasePoolLayer::playSpray(std::string_view movement) {
    if (Armature* spray = getSpray())
        spray->animation().play(movement);
}

// An idle spray stays a child of the layer, which keeps the stored pointer good. If four sprays
// end while the stock is empty, three are kept and the fourth is removed.
void BasePoolLayer::recycleSpray(Armature& spray) {
    spray.setVisible(false);
    spray.animation().stop();
    if (m_idleSprays.size() < kMostIdleSprays)
        m_idleSprays.push_back(&spray);
    else
        spray.removeFromParent();
}

void BasePoolLayer::playSprayAnimation(SPRAY_TYPE type) {
    if (type == SPRAY_TYPE::Error)
        return playSpray("spray");
    AudioManager::sharedAudioManager().playEffect(AUDIO_ID::PopCoin);
    playSpray(type == SPRAY_TYPE::Double ? "spray_double" : "spray_normal");
}

void BasePoolLayer::playItemSpayAnimation(Model::ItemBase* item) {
    AudioManager::sharedAudioManager().playEffect(AUDIO_ID::PopItem);
    playSpray("spray");

    ItemSprite* icon = ItemSprite::create(item->getId());
    ItemBubbleSprite* bubble = icon ? icon->getBubble() : nullptr;
    if (!bubble)
        return;
    bubble->setPosition(m_center);
    bubble->setTag(kBubbleTag);
    addChildAndSetZorderByPosition(bubble);
    bubble->entrance();
    bubble->usedEvent.connect(item, &Model::ItemBase::clicked);
    bubble->missedEvent.connect(item, &Model::ItemBase::missed);
}

void BasePoolLayer::removeAllItem() {
    while (Node* bubble = childByTag(kBubbleTag))
        removeChild(bubble);
}

void BasePoolLayer::showCombo(int combo) {
    ComboSprite* sprite = ComboSprite::create();
    sprite->doAction(combo);
    sprite->setPosition(getComboPosition());
    addChild(sprite, kOverPoolZ);
}

BathingCustomer* BasePoolLayer::takeFirstBather() {
    if (m_bathers.empty())
        return nullptr;
    BathingCustomer* bather = m_bathers.front();
    m_bathers.pop_front();
    return bather;
}

// Two things run side by side: the timer empties the pool, while flushDoneEvent waits for the end
// of the armature's movement. Three bathers go at 0.3, 0.625 and 0.95 s; the tick at 1.275 s finds
// none and ends both the timer and the sound.
void BasePoolLayer::flushCustomerByFull() {
    unschedule(&BasePoolLayer::removePoolCustomerInterval);
    schedule(&BasePoolLayer::removePoolCustomerInterval, kRemovalInterval, kForever, kFirstRemovalDelay);
    singleton<FullPoolSound>().start();

    RemoveSelfArmatrue* flush = RemoveSelfArmatrue::create("zaochiguang");
    if (!flush)
        return;
    const float outwards = getPoolGender() == _game_gender::Man ? -1 : 1;
    flush->setPosition(m_center + Point{outwards * kFlushOffset.x, kFlushOffset.y});
    flush->animation().playByIndex(0);
    flush->finishedEvent.connect(this, [this] { flushDoneEvent.fire(0); });
    addChild(flush, kOverPoolZ);
}

void BasePoolLayer::removePoolCustomerInterval() {
    if (BathingCustomer* bather = takeFirstBather())
        return removeChild(bather);
    unschedule(&BasePoolLayer::removePoolCustomerInterval);
    singleton<FullPoolSound>().stop();
}

// An empty pool reports after 1 s. Otherwise one bather explodes per tick of 0.3 s; with three
// bathers the fourth tick finds none, and errorFlushDoneEvent follows 3 s after it.
void BasePoolLayer::flushCustomerByError() {
    unschedule(&BasePoolLayer::explodePoolCustomerInterval);
    if (m_bathers.empty())
        scheduleOnce(&BasePoolLayer::raiseErrorFlushDone, kEmptyPoolPanicSeconds);
    else
        schedule(&BasePoolLayer::explodePoolCustomerInterval, kExplosionInterval);
}

void BasePoolLayer::explodePoolCustomerInterval() {
    if (BathingCustomer* bather = takeFirstBather()) {
        // Connected before doExplode, which fires the event within the call. The bather is already
        // out of the queue by now.
        bather->explodeEvent.connect(this, scaredCustomerEvent);
        return bather->doExplode();
    }
    unschedule(&BasePoolLayer::explodePoolCustomerInterval);
    scheduleOnce(&BasePoolLayer::raiseErrorFlushDone, kPanicSeconds);
}

BaseSceneAnimation* BasePoolLayer::createErrorPoolAnimation() {
    const auto places = Utils::AnimationConfigUtils::shareAnimationConfigUtils().getSceneAnimationAttrList(
        Utils::ANIMATION_ID::WrongPool);
    return places.empty() ? nullptr : BaseSceneAnimation::create(places.front());
}

} // namespace UI
