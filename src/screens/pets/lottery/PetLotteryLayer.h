// The view of the lottery: a row of cards, the price of the next draw, and below them either the hint to pick a card or
// the button that goes on. A won card opens its pop-up, after which all the others turn over too.
#pragma once

#include "data/replies/Pets.h"
#include "engine/controls/Button.h"
#include "engine/layout/LayoutBinder.h"
#include "engine/scene/Layer.h"
#include "korvlib/events/Event.h"

#include <vector>

namespace engine {
class BitmapLabel;
class Sprite;
} // namespace engine

namespace UI {

class CardLayer;

class PetLotteryLayer : public engine::Layer,
                        public engine::LayoutBindable,
                        public engine::LayoutListener,
                        public Korvlib::EventTarget {
public:
    static constexpr int kFirstCardTag = 1;

    // Never null: throws MissingAsset without its files.
    static PetLotteryLayer* createWithOwner(engine::Object* owner);

    // Deals the prizes to the cards in order. A card that gets none is hidden.
    void setData(const std::vector<Data::StructLottery>& prizes);

    // When there is no more to draw, the button that goes on becomes the one that leaves.
    void setLotteryCost(int cost, bool noMore);

    // Ready: waiting for a card to be picked.
    void prepareLottery(bool ready);

    // As the one that was won.
    void openCard(int tag);
    void openAllCards();
    void closeAllCards();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;

    Korvlib::Event<int> cardTouchedEvent; // With the card's tag.
    Korvlib::Event<bool> okEvent;
    Korvlib::Event<bool> animationStartEvent;
    Korvlib::Event<bool> animationEndEvent;

private:
    void bindCardEvent();
    void createOpenCardLayer(CardLayer* card);
    void onBtnOKClickedSlot();

    engine::Layer* m_cardsLayer = nullptr;
    engine::BitmapLabel* m_costLabel = nullptr;
    engine::Sprite* m_costIcon = nullptr;
    engine::Layer* m_btnLayer = nullptr;
    engine::Sprite* m_tipLabel = nullptr;

    // Only one of the two is on the screen at a time.
    engine::Ref<engine::Button> m_btnOnceAgain;
    engine::Ref<engine::Button> m_btnOver;

    std::vector<CardLayer*> m_cards; // In the order of their tags.
};

} // namespace UI
