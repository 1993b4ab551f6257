/*
 * Fills the layout's nodes and keeps the display in step with the game. The members must be bound
 * before onNodeLoaded, which gives each slot its item and passes the slots' events on through the
 * layer's own itemEvent. Scores go through m_latestScore, which holds the true value while a count
 * is still running. Guide arrows are children found by tag, so showing one first removes the last
 * of its kind. setItemSlotLimit decides through visibility which slots the position and body
 * queries report.
 */
#include "screens/stage/hud/GameUILayer.h"

#include "engine/actions/Actions.h"
#include "engine/controls/Button.h"
#include "engine/text/BitmapLabel.h"
#include "platform/audio/AudioManager.h"
#include "screens/stage/hud/ArrowTipsSprite.h"
#include "screens/stage/hud/ItemSlotSprite.h"
#include "ui/animation/DigitalActions.h"
#include "ui/resources/LayoutFileHelper.h"

#include <string>

namespace UI {

using namespace engine;

namespace {

enum class Arrow { Item = 273, Diamond = 274 };

// Item animations frame the screen, and must not cover the HUD's own nodes.
constexpr int kAnimationZOrder = -1;

constexpr float kScorePulseSeconds = 0.3f;
constexpr float kScoreCountSeconds = 1;
constexpr Point kBuffRowFromScore{-30, -60};
constexpr float kDiamondArrowDrop = 1.3f; // In heights of the diamond counter.
constexpr int kNotEnoughBounces = 2;

Point worldPositionOf(const Node& node) {
    return node.parent()->convertToWorld(node.position());
}

} // namespace

GameUILayer* GameUILayer::createWithOwner(Object* owner) {
    // Its arrows come at a touch on an item, long after the stage was prepared.
    SpriteFrame::fromFile(ArrowTipsSprite::kPicture);
    return &LayoutFileHelper::create<GameUILayer>(kLayout, owner);
}

void GameUILayer::bind(LayoutBinder& layout) {
    layout.member("m_score", m_score);
    layout.member("m_happyitem", m_happyitem);
    layout.member("m_duckitem", m_duckitem);
    layout.member("m_pause", m_pause);
    layout.member("m_diamondLayer", m_diamondLayer);
}

void GameUILayer::onNodeLoaded(Node*) {
    m_happyitem->setItemId(_item_id::HappyCandy);
    m_duckitem->setItemId(_item_id::DuckTransform);
    m_happyitem->itemEvent.connect(this, itemEvent);
    m_duckitem->itemEvent.connect(this, itemEvent);
}

void GameUILayer::showLatestScore() {
    m_score->setString(std::to_string(m_latestScore));
}

void GameUILayer::setScore(int score) {
    m_latestScore = score;
    showLatestScore();
    m_score->runAction(act::sineIn(make<DigitalEnlargeAndFadeOutAction>(kScorePulseSeconds)));
}

// Points may be scored while the count runs: those of the customer who filled the pool always are.
void GameUILayer::onScoreChangeDistance(Data::PairsIntValue& scores) {
    m_latestScore = scores.after;
    // With a count from 100 to 250 running and setScore(260) coming in, the closing call writes
    // 260; ending on scores.after would put 250 back.
    m_score->runAction(act::sequence({make<DigitalBeatingAction>(kScoreCountSeconds, scores.before, scores.after),
                                      act::call(this, &GameUILayer::showLatestScore)}));
    Utils::AudioManager::sharedAudioManager().playEffect(AUDIO_ID::Score);
}

void GameUILayer::setItemSlotLimit(int slots) {
    // With 0 both are hidden, with 1 only the happy candy shows, and from 2 on both do.
    m_happyitem->setVisible(slots > 0);
    m_duckitem->setVisible(slots > 1);
}

Point GameUILayer::getBuffStartPosition() const {
    return worldPositionOf(*m_score) + kBuffRowFromScore;
}

Point GameUILayer::getBtnPauseLocation() const {
    return worldPositionOf(*m_pause);
}

std::vector<Point> GameUILayer::getItemSlotPosition() const {
    std::vector<Point> positions;
    for (const Node* slot : {m_happyitem, m_duckitem}) {
        if (slot->isVisible())
            positions.push_back(worldPositionOf(*slot));
    }
    return positions;
}

std::vector<Node*> GameUILayer::getNeedBodyNodes() const {
    std::vector<Node*> nodes{m_pause};
    for (Node* slot : {m_duckitem, m_happyitem}) {
        if (slot->isVisible())
            nodes.push_back(slot);
    }
    return nodes;
}

Point GameUILayer::getDimondArrowPosition() const {
    // Not converted to world space, since the arrow becomes a child of this layer. A counter 40
    // high at y 500 puts it at 500 - 1.3 * 40 = 448.
    return m_diamondLayer->position() - Point{0, kDiamondArrowDrop * m_diamondLayer->contentSize().height};
}

ArrowTipsSprite& GameUILayer::addArrow(Point position, Tag tag) {
    ArrowTipsSprite* arrow = ArrowTipsSprite::create();
    arrow->setPosition(position);
    // Rounds are counted at their end, so a caller may still set the limit or flip the arrow
    // through the returned reference.
    arrow->doAction();
    addChild(arrow, 0, tag);
    return *arrow;
}

void GameUILayer::showItemGuide(bool happy, bool show) {
    // Removal comes first and in either case: with show false it is all that happens, and with
    // show true it prevents a second arrow when the guide changes slots.
    removeChildByTag(Arrow::Item);
    const Node* slot = happy ? m_happyitem : m_duckitem;
    // One slot height up, the arrow stands above the slot and has to be turned over to point down
    // at it.
    if (show)
        addArrow(slot->position() + Point{0, slot->contentSize().height}, Arrow::Item).setHandStand(true);
}

void GameUILayer::showDiamondGuide(bool show) {
    removeChildByTag(Arrow::Diamond);
    if (show)
        addArrow(getDimondArrowPosition(), Arrow::Diamond);
}

void GameUILayer::showNotEnoughDiamond() {
    // A guide arrow without end gives way to one that leaves after two rounds, 2 * 1.4 = 2.8
    // seconds.
    removeChildByTag(Arrow::Diamond);
    addArrow(getDimondArrowPosition(), Arrow::Diamond).setRepeat(kNotEnoughBounces);
}

void GameUILayer::onDiamondGuideStart() {
    removeChildByTag(Arrow::Item);
    showDiamondGuide(true);
}

BaseSceneAnimation* GameUILayer::addScenceAnimation(const Utils::AnimationAttr& attr) {
    BaseSceneAnimation* animation = BaseSceneAnimation::create(attr);
    addChild(animation, kAnimationZOrder);
    return animation;
}

} // namespace UI
