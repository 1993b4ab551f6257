/*
 * Builds the boss from two children, a gauge and a face, and turns each hit into a change of both.
 * A hit enters through onBossHit, which works out the percentage of strength left, sets the gauge
 * and perhaps the face, jolts the avatar sideways and sends up a damage number. The owner places
 * the avatar with doEntrance and fades it with doMarches. The gauge and face are made in init, so
 * nothing else may be called before it.
 */
#include "screens/stage/boss/BossAvatarSprite.h"

#include "engine/actions/Actions.h"
#include "engine/controls/DialGauge.h"
#include "engine/text/BitmapLabel.h"
#include "korvlib/screen/ScreenHelper.h"
#include "platform/audio/AudioManager.h"
#include "screens/stage/boss/BossGuiderTipsFactory.h"
#include "ui/resources/LateAsset.h"

#include <fmt/format.h>

namespace UI {

using namespace engine;

namespace {

// The boss comes once the fog has lifted, long after its stage was prepared, and changes its face as it is hit.
std::string faceName(int roundIndex, int variant) {
    // Variants count from 0 and files from 1: round 1, variant 0 gives img/BossAvatar/death_1.png.
    return fmt::format("img/BossAvatar/{}_{}.png", BossGuiderTipsFactory::getBossName(roundIndex), variant + 1);
}

const LateFrames kFaces{ShownIn::BossStage, "img/BossAvatar.plist", 3, faceName}; // One for each _boss_status_.
const LateFont kDamageFont{ShownIn::BossStage, "fonts/boss_hit.fnt"};
const LatePicture kGaugeTrack{ShownIn::BossStage, "img/GameScene/boss/potentiometerTrack.png"};
const LatePicture kGaugeProgress{ShownIn::BossStage, "img/GameScene/boss/potentiometerProgress.png"};
const LatePicture kGaugeButton{ShownIn::BossStage, "img/GameScene/boss/potentiometerButton.png"};

constexpr int kInitialPercent = 60;
constexpr int kHurtBelowPercent = 50;
constexpr int kBadlyHurtBelowPercent = 20;

// Offsets from the top centre of the screen: the entrance climbs 100 points, from 162 below the
// edge to 62 below it.
constexpr Point kEntranceFromTop{0, -162};
constexpr Point kPlaceFromTop{0, -62};
constexpr float kEntranceScale = 2;
constexpr std::uint8_t kEntranceOpacity = 51;
constexpr float kEntranceSeconds = 0.7f;
constexpr float kMarchSeconds = 2;

constexpr int kFallbackWidth = 120;
constexpr float kRecoilSeconds = 0.2f;
constexpr float kRecoverSeconds = 0.4f;

constexpr float kDamageSeconds = 0.5f;
constexpr float kDamageScale = 1.5f;

} // namespace

BossAvatarSprite* BossAvatarSprite::create(int roundIndex) {
    return engine::create<BossAvatarSprite>(roundIndex);
}

bool BossAvatarSprite::init(int roundIndex) {
    m_roundIndex = roundIndex;
    m_gauge = createPotentiometer();
    m_face = make<Sprite>();
    // The gauge is added first, so the face is drawn over it.
    addChild(m_gauge);
    addChild(m_face);
    // The face must be set here by hand: the initial 60 percent falls in no band of
    // changeBloodSlot, which would leave the sprite without a frame.
    changeBossStatus(_boss_status_::Healthy);
    changeBloodSlot(kInitialPercent);
    // The fades run on this node, and reach the gauge and the face through the cascade.
    setCascadeOpacity(true);
    return true;
}

DialGauge* BossAvatarSprite::createPotentiometer() {
    DialGauge* gauge = DialGauge::create(kGaugeTrack.file(), kGaugeProgress.file(), kGaugeButton.file());
    gauge->setMirrored(true);
    return gauge;
}

void BossAvatarSprite::doEntrance() {
    const Point top = Utils::ScreenHelper::getTopCenterPoint();
    setPosition(top + kEntranceFromTop);
    setScale(kEntranceScale);
    setOpacity(kEntranceOpacity);
    // The climb keeps an even pace as an action of its own, while the shrinking and fading below
    // start slowly and finish fast in the same 0.7 seconds.
    runAction(act::moveTo(kEntranceSeconds, top + kPlaceFromTop));
    runAction(
        act::exponentialIn(act::spawn({act::scaleTo(kEntranceSeconds, 1), act::fadeTo(kEntranceSeconds, kOpaque)})));
}

void BossAvatarSprite::doMarches() {
    runAction(act::fadeTo(kMarchSeconds, 0));
}

void BossAvatarSprite::onBossHit(const Data::BossHeartData& hit) {
    Utils::AudioManager::sharedAudioManager().playEffect(AUDIO_ID::ThrowTroubleMaker);
    // Whole-number division rounds down: 45 of 200 gives 22. A total of zero counts as no strength
    // left, which also avoids dividing by it.
    changeBloodSlot(hit.allHp > 0 ? hit.hp * 100 / hit.allHp : 0);
    shake(hit.gender);
    showDamage(hit.attack);
}

// Expects 0 to 100 and hands the gauge a fraction. 49 picks the hurt face and 19 the badly hurt
// one; from 50 up the face stays as it is, so no percentage brings the healthy one back.
void BossAvatarSprite::changeBloodSlot(int percent) {
    m_gauge->setValue(static_cast<float>(percent) / 100);
    // The lower bound itself belongs to neither band.
    if (percent < kBadlyHurtBelowPercent)
        changeBossStatus(_boss_status_::BadlyHurt);
    else if (percent > kBadlyHurtBelowPercent && percent < kHurtBelowPercent)
        changeBossStatus(_boss_status_::Hurt);
}

SpriteFrame* BossAvatarSprite::faceOf(int roundIndex, _boss_status_ status) {
    // Statuses start at 1 and frames at 0, so BadlyHurt, which is 3, takes variant 2, the file
    // that ends in _3.
    return &kFaces.frame(roundIndex, static_cast<int>(status) - 1);
}

void BossAvatarSprite::changeBossStatus(_boss_status_ status) {
    m_face->setFrame(faceOf(m_roundIndex, status));
}

void BossAvatarSprite::shake(_game_gender from) {
    const int width = static_cast<int>(contentSize().width);
    // A quarter of the width, in whole points: 100 gives 25, and an empty size falls back to 120
    // and gives 30.
    const int reach = (width < 1 ? kFallbackWidth : width) / 4;
    // A hit from the men's side pushes the boss to the right, any other to the left. The second
    // move is the exact opposite of the first, so the pair adds up to no shift.
    const Point recoil{static_cast<float>(from == _game_gender::Man ? reach : -reach), 0};
    runAction(
        act::sequence({act::moveBy(kRecoilSeconds, recoil), act::bounceOut(act::moveBy(kRecoverSeconds, -recoil))}));
}

void BossAvatarSprite::showDamage(int damage) {
    // The number becomes a sibling, not a child, so the avatar's jolt and fade don't touch it and
    // position() holds in its space. Without a parent there is nowhere to put it.
    if (!parent())
        return;
    BitmapLabel* label = kDamageFont.label(fmt::format("-{}", damage));
    label->setPosition(position());
    label->runAction(
        act::sequence({act::spawn({act::moveBy(kDamageSeconds, {0, label->contentSize().height}),
                                   act::fadeOut(kDamageSeconds), act::scaleTo(kDamageSeconds, kDamageScale)}),
                       act::removeSelf()}));
    parent()->addChild(label);
}

} // namespace UI
