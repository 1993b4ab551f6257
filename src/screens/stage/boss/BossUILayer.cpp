/*
 * Puts the avatar and the border on the stage and turns the boss stage's events into things that
 * fly between the boss and the pools. A customer's hit becomes a soap whose landing leads to
 * onBossHitSlot, while a hit of neither gender goes there directly; that method alone passes hits
 * on to the avatar. Frost flies the other way and reports its arrival through
 * coldBlastArrivedEvent. The flights read the pool positions, so setPoolPosition has to come
 * before the first of them.
 */
#include "screens/stage/boss/BossUILayer.h"

#include "platform/audio/AudioManager.h"
#include "screens/stage/boss/BossAvatarSprite.h"
#include "screens/stage/boss/BossShitsLayer.h"
#include "screens/stage/boss/Missiles.h"
#include "screens/stage/layers/LightTrigger.h"
#include "screens/stage/result/BossDisposalLayer.h"
#include "ui/animation/Decorations.h"
#include "ui/resources/LateAsset.h"
#include "ui/resources/ResourceManager.h"

namespace UI {

using namespace engine;
using Utils::ResourceUtils;

namespace {

// The gloom that the boss sends with each level of darkness.
const LateArmature kGloomArmature{ShownIn::BossStage, "armature/GameScene/boss/bosslightboss", "bosslightboss"};

constexpr int kFullStrength = 100;

} // namespace

BossUILayer* BossUILayer::create(int roundIndex) {
    return engine::create<BossUILayer>(roundIndex);
}

// What the boss's pieces show was loaded as the stage was prepared, or is loaded as it is first shown.
void BossUILayer::releaseFiles() {
    LateAsset::releaseAll(ShownIn::BossStage);
    ResourceUtils::unloadTexturePacker(kLightGaugeSheet);
}

bool BossUILayer::init(int roundIndex) {
    m_border = BossShitsLayer::create();
    m_avatar = BossAvatarSprite::create(roundIndex);
    // Added before the avatar, so the border is drawn beneath it.
    addChild(m_border);
    addChild(m_avatar);
    // The avatar's own init leaves the gauge at 60 percent; the fight starts with it full. 100
    // falls in no band, so the healthy face stays.
    m_avatar->changeBloodSlot(kFullStrength);
    doEntrance();
    return true;
}

void BossUILayer::doEntrance() {
    m_avatar->doEntrance();
    m_border->doEntrance();
}

void BossUILayer::doMarches() {
    m_avatar->doMarches();
    m_border->doMarches();
}

void BossUILayer::setPoolPosition(Point men, Point women) {
    m_manPoolPosition = men;
    m_womanPoolPosition = women;
}

Point BossUILayer::getPoolPosition(_game_gender pool) const {
    // Whatever isn't Man gets the women's pool.
    return pool == _game_gender::Man ? m_manPoolPosition : m_womanPoolPosition;
}

void BossUILayer::onCustomerObtainSlot(const Data::BossHeartData& hit) {
    if (hit.gender == _game_gender::Neither) {
        onBossHitSlot(hit);
        return;
    }
    // Other values of the gender have no pool to throw from, so such a hit is dropped without any
    // effect on the boss.
    if (hit.gender != _game_gender::Man && hit.gender != _game_gender::Woman)
        return;
    BossSoap* soap = BossSoap::create(hit);
    // The soap must be in the tree before doAction, which converts world points to its own space
    // through its parents.
    addChild(soap);
    soap->doAction(getPoolPosition(hit.gender), m_avatar->position());
    // Connecting after the start is in time, since the event fires at the end of a flight of 0.3
    // seconds.
    soap->hitEvent.connect(this, &BossUILayer::onBossHitSlot);
}

void BossUILayer::onBossHitSlot(const Data::BossHeartData& hit) {
    m_avatar->onBossHit(hit);
    Utils::AudioManager::sharedAudioManager().playEffect(AUDIO_ID::BossHit);
    // Only the fade starts here. The layer and its avatar stay in place, and showDisposalLayer can
    // still add to them.
    if (hit.hp <= 0)
        doMarches();
}

void BossUILayer::onIceBoundStart(_game_gender pool) {
    ColdBlast* blast = ColdBlast::create(pool);
    addChild(blast);
    // Has to come before doAction, which places the frost and the ball at this point.
    blast->setPosition(m_avatar->position());
    // Passed straight on, so a listener connects once to this layer and not to each blast.
    blast->arrivedEvent.connect(this, coldBlastArrivedEvent);
    blast->doAction(getPoolPosition(pool));
}

// The level makes no difference: each call plays the same gloom at the boss's place.
void BossUILayer::onDarkIncreaseSlot(int /*level*/) {
    auto& gloom = kGloomArmature.create<RemoveSelfArmatrue>();
    gloom.setAnchor(kAnchorCenter);
    gloom.setPosition(m_avatar->position());
    gloom.animation().playByIndex(0);
    addChild(&gloom);
}

BossDisposalLayer* BossUILayer::showDisposalLayer(const Data::_coin_numbers_& coins) {
    BossDisposalLayer* layer = BossDisposalLayer::create(coins);
    addChild(layer);
    return layer;
}

} // namespace UI
