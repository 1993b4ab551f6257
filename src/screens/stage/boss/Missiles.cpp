/*
 * Moves the soap to the boss and the frost to a pool, and tells the listener when each lands. The
 * soap follows a Parabola, then bursts, fires its hit at once and leaves the tree when the burst
 * has finished. The frost flies straight, fires its arrival and leaves immediately. Both must have
 * a parent and a starting point before doAction.
 */
#include "screens/stage/boss/Missiles.h"

#include "engine/actions/Actions.h"
#include "ui/animation/Decorations.h"
#include "ui/resources/LateAsset.h"

#include <cmath>

namespace UI {

using namespace engine;

namespace {

// Each comes with a hit, or with the boss's throw, long after the boss's stage was prepared.
const LatePicture kSoapPicture{ShownIn::BossStage, "img/GameScene/boss/soap.png"};
const LatePicture kTrailPicture{ShownIn::BossStage, "img/GameScene/boss/soap_trail_end.png"};
const LateArmature kSoapBurst{ShownIn::BossStage, "armature/GameScene/boss/soapblast", "soapblast"};
const LateArmature kFrost{ShownIn::BossStage, "armature/GameScene/boss/icebossboss", "icebossboss"};
const LateArmature kIceBall{ShownIn::BossStage, "armature/GameScene/boss/bossice", "bossice"};

constexpr Tag kTrailTag = 1024;
constexpr int kBehindSoap = -1;
constexpr Point kTrailAnchor{0.95f, -0.1f};
constexpr float kTrailStretch = 1.3f;
constexpr float kSoapLaunchRotation = -60;
constexpr float kSoapSeconds = 0.3f;

constexpr float kFrostSpeedScale = 1.5f;
constexpr float kBlastSeconds = 0.4f;
constexpr float kBlastScale = 2;

} // namespace

Parabola* Parabola::create(float duration, Point end) {
    return make<Parabola>(duration, end);
}

void Parabola::startWithTarget(Node& target) {
    Action::startWithTarget(target);
    // The start is read when the action begins, so the node must be in place before runAction.
    m_start = target.position();
}

// In terms of t, so that nothing is divided by the span.
void Parabola::update(float t) {
    const Point span = m_end - m_start;
    const float left = 1 - t;
    // The slope further down divides by span.x, so an upright path needs its own branch. It moves
    // at an even pace, with the nose turned down by 90 or up by -90.
    if (span.x == 0) {
        target()->setPosition(m_start + span * t);
        target()->setRotation(span.y < 0 ? 90 : -90);
        return;
    }
    // From (0, 0) to (100, 50), t = 0.5 gives x 50 and y 50 - 50 * 0.25 = 37.5. The square falls
    // to zero at the end, where the path is level.
    target()->setPosition({m_start.x + span.x * t, m_end.y - span.y * left * left});
    const float slope = toDegrees(std::atan(2 * span.y * left / span.x));
    // Rotation runs clockwise and the slope anticlockwise, hence the minus. The arctangent can't
    // tell left from right, so a leftward path gets half a turn: a slope of -45 gives 225, nose up
    // and to the left.
    target()->setRotation(span.x > 0 ? -slope : 180 - slope);
}

BossSoap* BossSoap::create(const Data::BossHeartData& hit) {
    return engine::create<BossSoap>(hit);
}

bool BossSoap::init(const Data::BossHeartData& hit) {
    m_soap = kSoapPicture.sprite();
    Sprite* trail = kTrailPicture.sprite();
    trail->setAnchor(kTrailAnchor);
    m_soap->addChild(trail, kBehindSoap, kTrailTag);
    addChild(m_soap);
    m_hit = hit;
    return true;
}

void BossSoap::doAction(Point from, Point to) {
    Node* trail = m_soap->childByTag(kTrailTag);
    trail->setScale(1);
    trail->runAction(act::scaleTo(kSoapSeconds, kTrailStretch, 1));

    m_soap->setRotation(kSoapLaunchRotation);
    // Both ends are converted to this node's space, where m_soap lives.
    m_soap->setPosition(convertToLocal(from));
    m_soap->runAction(
        act::sequence({Parabola::create(kSoapSeconds, convertToLocal(to)), act::call(this, &BossSoap::actionEnd)}));
}

void BossSoap::actionEnd() {
    auto& burst = kSoapBurst.create<RemoveSelfArmatrue>();
    burst.setAnchor(kAnchorCenter);
    // Read while the soap is still in its place, before it is taken away below.
    burst.setPosition(m_soap->position());
    burst.animation().playByIndex(0);
    // The burst is a child of this node, so the node has to stay until the burst is over.
    burst.finishedEvent.connect(this, [this] { removeFromParent(); });
    addChild(&burst);
    // This runs inside the sprite's own action; the Ref in m_soap keeps the sprite alive past its
    // removal.
    m_soap->removeFromParent();
    hitEvent.fire(m_hit);
}

ColdBlast* ColdBlast::create(_game_gender pool) {
    return make<ColdBlast>(pool);
}

void ColdBlast::doAction(Point target) {
    Armature* frost = &kFrost.create<Armature>();
    Armature* ball = &kIceBall.create<Armature>();
    frost->animation().setSpeedScale(kFrostSpeedScale);
    // Both start at the boss, but only the ball travels. The frost plays where it is until the
    // ball lands after 0.4 seconds and the whole node goes.
    for (Armature* part : {frost, ball}) {
        part->setPosition(m_start);
        part->animation().playByIndex(0);
        addChild(part);
    }
    ball->runAction(
        act::sequence({act::spawn({act::moveTo(kBlastSeconds, target), act::scaleTo(kBlastSeconds, kBlastScale)}),
                       act::call(this, &ColdBlast::onActionEnd)}));
}

void ColdBlast::onActionEnd() {
    // Fired before the removal, which may destroy this node together with the event and m_pool.
    arrivedEvent.fire(m_pool);
    removeFromParent();
}

} // namespace UI
