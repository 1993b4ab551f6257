// A carousel of cards. The one nearest the centre is largest and in front; a drag moves the row, and on release it
// snaps to the nearest card, whose tag is then announced. While it runs it takes every touch that reaches it.
#pragma once

#include "engine/controls/ScrollView.h"
#include "korvlib/events/Event.h"

#include <optional>
#include <vector>

namespace UI {

class CoverView : public engine::Node, public engine::TouchDelegate, private engine::ScrollViewDelegate {
public:
    // `box` is the window, and where drags count. A card loses `disScale` of its scale for each `disDistance`, the
    // spacing of the cards, that it lies from the centre.
    CoverView(const engine::Rect& box, engine::Size scrollLayerSize, float disDistance, float disScale);

    void addCard(engine::Node* card, int zOrder, engine::Tag tag);
    void addCard(engine::Node* card, int zOrder) { addCard(card, zOrder, card->tag()); }
    void addCard(engine::Node* card);
    void addCardBottom(engine::Node* card) { addCard(card); }
    void addCardHeader(engine::Node* card);
    void refreshCards();

    // Where the first card lies in the row.
    void setOffsetPosition(engine::Point position);
    engine::Point getOffsetPosition() const { return m_offsetPosition; }
    float getDisDistance() const { return m_disDistance; }

    int getCurCardIndex() const;

    // -1 when there is no such card.
    int getCardTag(int index) const;

    // Glides to the first card with the tag, if there is one.
    void setContentOffsetByTag(int tag);

    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

    Korvlib::Event<int> scrollEndEvent;

private:
    void scrollViewDidScroll(engine::ScrollView&) override { adjustCardScale(); }

    // How far the row must move to centre the card.
    float wayToCenter(const engine::Node& card) const;
    float scaleAt(float distance) const;

    void adjustScrollView(float distance);
    void adjustCardScale();
    void adjustEndScrollView();
    void cardViewEnd_callBack();

    engine::Rect m_swBox;
    float m_disDistance;
    float m_disScale;
    engine::Point m_offsetPosition;
    engine::ScrollView* m_scrollView;
    std::vector<engine::Ref<engine::Node>> m_cards;
    bool m_snapsOnRelease = false;
    // Where the glide of setContentOffsetByTag ends, until a drag or a snap moves the row instead.
    std::optional<float> m_glideEnd;
};

} // namespace UI
