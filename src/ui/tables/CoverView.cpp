/*
 * Shows a row of cards that shrink and fall behind one another the further they are from the
 * middle of the box. The cards keep their places in the scroll view's container, and it is the
 * container's offset that moves the row. Dragging shifts that offset, and releasing snaps the
 * nearest card to the middle, after which scrollEndEvent reports a tag. A glide to a chosen card
 * shares the offset with both, so each movement first stops those it would clash with.
 */
#include "ui/tables/CoverView.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "ui/touch/TouchPriority.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace UI {

using namespace engine;

namespace {

constexpr int kFrontZOrder = 1000;
constexpr float kZOrderPerPoint = 0.1f;
constexpr float kIndexSlack = 5;
constexpr float kGlideSeconds = 0.3f;
constexpr float kSnapSeconds = 0.2f;

float wholePoints(float distance) {
    return std::abs(std::trunc(distance));
}

// The front card gets 1000. A distance of -12.7 counts as 12 points and gives 998.8, cut to 998,
// so cards at nearly equal distances can share an order.
int zOrderAt(float distance) {
    return static_cast<int>(kFrontZOrder - wholePoints(distance) * kZOrderPerPoint);
}

} // namespace

CoverView::CoverView(const Rect& box, Size scrollLayerSize, float disDistance, float disScale)
    : m_swBox(box), m_disDistance(disDistance), m_disScale(disScale), m_offsetPosition(box.size.center()) {
    auto* scrollLayer = make<Layer>();
    scrollLayer->setContentSize(scrollLayerSize);

    m_scrollView = make<engine::ScrollView>(box.size, scrollLayer);
    m_scrollView->setContentOffset({});
    // This node handles the touches itself and sets the offset from them.
    m_scrollView->setTouchEnabled(false);
    m_scrollView->setDelegate(this);
    m_scrollView->setDirection(ScrollDirection::Horizontal);
    log::debug("scrollView {:f} {:f} {:f} {:f}", m_scrollView->position().x, m_scrollView->position().y, box.size.width,
               box.size.height);
    addChild(m_scrollView, 1);
}

void CoverView::onEnter() {
    Node::onEnter();
    TouchDispatcher::shared().add(*this, kTablePriority, Swallow::Yes);
}

void CoverView::onExit() {
    TouchDispatcher::shared().remove(*this);
    Node::onExit();
}

void CoverView::addCard(Node* card, int zOrder, Tag tag) {
    const auto before = static_cast<float>(m_cards.size());
    card->setPosition(m_offsetPosition + Point{before * m_disDistance, 0});
    // Matches scaleAt() for an unscrolled row: with a spacing of 100 and a scale step of 0.1, the
    // third card stands 200 points along at scale 0.8.
    card->setScale(1 - before * m_disScale);
    card->setAnchor(kAnchorCenter);
    m_cards.emplace_back(card);
    m_scrollView->container().addChild(card, zOrder, tag);
}

void CoverView::addCard(Node* card) {
    addCard(card, kFrontZOrder - static_cast<int>(m_cards.size()));
}

void CoverView::addCardHeader(Node* card) {
    m_cards.emplace(m_cards.begin(), card);
    m_scrollView->container().addChild(card, 0);
    // The new card shifts the index of every other one, so the whole row is laid out again.
    refreshCards();
}

void CoverView::refreshCards() {
    // Places come before scales, which are worked out from them.
    setOffsetPosition(m_offsetPosition);
    adjustCardScale();
}

void CoverView::setOffsetPosition(Point position) {
    m_offsetPosition = position;
    for (std::size_t index = 0; index < m_cards.size(); ++index)
        m_cards[index]->setPosition(position + Point{static_cast<float>(index) * m_disDistance, 0});
}

int CoverView::getCurCardIndex() const {
    const float scrolled = m_swBox.size.width / 2 - m_offsetPosition.x - m_scrollView->contentOffset().x;
    // The slack makes up for a row that rests slightly short of a card. With a spacing of 100 and
    // 198 points scrolled, 203 / 100 gives index 2, where 1.98 would be cut to 1.
    return static_cast<int>((scrolled + kIndexSlack) / m_disDistance);
}

int CoverView::getCardTag(int index) const {
    // The index comes from the scroll position and may lie past either end of the row; the default
    // tag is returned then.
    return index >= 0 && index < std::ssize(m_cards) ? m_cards[index]->tag() : Tag{}.value;
}

void CoverView::setContentOffsetByTag(int tag) {
    log::debug("setContentOffsetByTag tag={}", tag);
    const auto card = std::ranges::find(m_cards, tag, [](const Ref<Node>& node) { return node->tag(); });
    if (card == m_cards.end())
        return;

    // When a tap on a card asks for the glide, the end of that same touch must not snap the row back.
    m_snapsOnRelease = false;
    m_scrollView->stopScrolling();
    m_scrollView->container().stopAllActions();
    const Point end = m_scrollView->contentOffset() + Point{wayToCenter(**card), 0};
    m_glideEnd = end.x;
    m_scrollView->animateContentOffset(end, kGlideSeconds);
}

bool CoverView::onTouchBegan(Touch&) {
    m_snapsOnRelease = true;
    return true;
}

// A tap while the row glides to a card leaves the glide to end there; a snap from where the row is on the way
// would pull it back to the card it left.
void CoverView::onTouchEnded(Touch&) {
    // m_glideEnd stays set after the glide arrives, so it is the comparison with the offset that
    // tells whether the row is still on its way.
    const bool isGliding = m_glideEnd && m_scrollView->contentOffset().x != *m_glideEnd;
    if (m_snapsOnRelease && !isGliding)
        adjustEndScrollView();
}

void CoverView::onTouchMoved(Touch& touch) {
    if (m_swBox.contains(touch.location()))
        adjustScrollView(touch.delta().x);
}

float CoverView::wayToCenter(const Node& card) const {
    // Signed, so that it can be added to the offset as it is: in a box 480 wide, a card at 100
    // with an offset of 50 needs 240 - 150 = 90.
    return m_swBox.size.width / 2 - (card.position().x + m_scrollView->contentOffset().x);
}

float CoverView::scaleAt(float distance) const {
    return 1 - wholePoints(distance) / m_disDistance * m_disScale;
}

void CoverView::adjustScrollView(float distance) {
    const Point offset = m_scrollView->contentOffset() + Point{distance, 0};
    // Leaves about one spacing of play beyond the first and last cards: five cards 100 apart allow
    // offsets from -500 to 100. A step that would go outside is dropped whole, not shortened.
    if (offset.x > m_disDistance || offset.x < -m_disDistance * static_cast<float>(m_cards.size()))
        return;
    m_scrollView->stopScrolling();
    m_glideEnd.reset();
    m_scrollView->setContentOffset(offset);
}

void CoverView::adjustCardScale() {
    for (const auto& card : m_cards) {
        card->setScale(scaleAt(wayToCenter(*card)));
        card->setZOrder(zOrderAt(wayToCenter(*card)));
    }
}

// A snap that is still under way gives way to the new one; added together they would overshoot the card.
void CoverView::adjustEndScrollView() {
    if (m_cards.empty())
        return;
    m_scrollView->stopScrolling();
    // Also drops the earlier snap's pending callback, so an interrupted snap reports no card.
    m_scrollView->container().stopAllActions();
    m_glideEnd.reset();

    float best = std::numeric_limits<float>::infinity();
    for (const auto& card : m_cards) {
        if (wholePoints(wayToCenter(*card)) < wholePoints(best))
            best = wayToCenter(*card);
    }
    for (const auto& card : m_cards) {
        // Each card is scaled for where it will stand after the snap. If two cards are 70 and -30
        // from the middle, best is -30 and their distances become 100 and 0.
        card->runAction(act::scaleTo(kSnapSeconds, scaleAt(wayToCenter(*card) - best)));
        card->setZOrder(zOrderAt(wayToCenter(*card) - best));
    }
    // The extra wait lets the row come to rest before the callback reads the index from its
    // offset.
    m_scrollView->container().runAction(act::sequence({act::moveBy(kSnapSeconds, {best, 0}), act::wait(kSnapSeconds),
                                                       act::call(this, &CoverView::cardViewEnd_callBack)}));
}

void CoverView::cardViewEnd_callBack() {
    const int tag = getCardTag(getCurCardIndex());
    log::debug("cardViewEnd_callBack tag={}", tag);
    scrollEndEvent.fire(tag);
}

} // namespace UI
