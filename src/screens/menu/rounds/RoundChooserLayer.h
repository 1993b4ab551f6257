// The rounds as a row of cards, with a banner at either end. A tap brings a card to the centre, and a tap on the card
// in the centre chooses it. Which rounds are unlocked is read once, when the layer is made.
#pragma once

#include "engine/layout/LayoutBinder.h"
#include "engine/scene/Layer.h"
#include "korvlib/events/Event.h"
#include "screens/menu/rounds/RoundEntry.h"

#include <vector>

namespace engine {
class Button;
}

namespace UI {

class CoverView;
class RoundThumbSprite;

class RoundChooserLayer : public engine::Layer,
                          public engine::LayoutBindable,
                          public engine::LayoutListener,
                          public Korvlib::EventTarget {
public:
    // A round's card has the round's index for a tag.
    static constexpr int kFirstBannerTag = 100;
    static constexpr int kLastBannerTag = 101;

    RoundChooserLayer();

    void setContentOffsetByTag(int tag);
    void setContentOffsetToMaxRound();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;
    void onBackKey() override;

    Korvlib::Event<RoundEntry> roundChosenEvent;

private:
    void initRoundEntries();
    void createCoverView();
    RoundThumbSprite* createCard(int tag);
    void addCards();
    void addBannerCards();

    void buttonSelector(engine::Node* sender);
    void onCardTouchedSlot(int tag);
    void tryToStartRound(const RoundEntry& entry);

    engine::Button* m_btnBack = nullptr;
    CoverView* m_coverView = nullptr;
    RoundThumbSprite* m_firstBannerCard = nullptr;
    RoundThumbSprite* m_lastBannerCard = nullptr;
    std::vector<RoundEntry> m_roundEntries;
};

} // namespace UI
