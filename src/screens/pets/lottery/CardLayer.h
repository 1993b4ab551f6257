// A card with a gift on its face. The small one starts face down, turns over and reports taps; the big one is only
// looked at. Both are placed by their centre.
#pragma once

#include "data/GiftData.h"
#include "engine/layout/LayoutBinder.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "korvlib/events/Event.h"

namespace engine {
class BitmapLabel;
}

namespace UI {

class CardLayer : public engine::Layer, public engine::LayoutBindable {
public:
    // Never null: each throws MissingAsset without its files.
    static CardLayer& createFromLayout();
    static CardLayer* createBigFromLayout();

    CardLayer();

    // A gift that has no picture leaves the one that is there.
    void setData(const Data::GiftData& gift);
    const Data::GiftData& getData() const { return m_gift; }
    void setIsBig(bool isBig) { m_isBig = isBig; }

    // A selected card is one that was won: it glows once opened, and does not close again.
    void setSelected(bool selected) { m_selected = selected; }

    void openCard();
    void closeCard();
    void openCardImmediately() { layDown(true); }
    void closeCardImmediately() { layDown(false); }

    void bind(engine::LayoutBinder& layout) override;
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

    Korvlib::Event<int> touchedEvent; // With the card's tag.
    Korvlib::Event<bool> animationStartEvent;
    Korvlib::Event<bool> animationEndEvent;
    Korvlib::Event<CardLayer*> selectedCardOpenedEvent;

private:
    void layDown(bool opened);
    void turnOver();
    void onTurnEnd();

    engine::Sprite* m_item = nullptr;
    engine::BitmapLabel* m_count = nullptr;
    engine::Sprite* m_inSprite = nullptr;  // The face.
    engine::Sprite* m_outSprite = nullptr; // The back.
    engine::Sprite* m_lightSprite = nullptr;

    Data::GiftData m_gift;
    bool m_opened = false;
    bool m_selected = false;
    bool m_isBig = false;
};

// A card that lies face up and takes no touches. Only an item has its picture on it.
class CardSprite : public engine::Sprite {
public:
    // Never null: each throws MissingAsset without its files.
    static CardSprite* createFromLayout(const Data::GiftData& gift);
    static CardSprite* createBigFromLayout(const Data::GiftData& gift);

    bool init(CardLayer* card, const Data::GiftData& gift);

    void decorate(const Data::GiftData& gift);

private:
    CardLayer* m_card = nullptr;
};

} // namespace UI
