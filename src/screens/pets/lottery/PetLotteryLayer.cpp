/*
 * Lays out the lottery's cards and leads a draw from the tap to the prize. Taps leave through
 * cardTouchedEvent; openCard then marks the drawn card and turns it over. Once it lies open, the
 * card reports back, a pop-up shows its gift, and confirming that turns over the remaining cards
 * and fires okEvent. Prizes, cost and the switch between drawing and the buttons are set from
 * outside.
 */
#include "screens/pets/lottery/PetLotteryLayer.h"

#include "engine/core/MissingAsset.h"
#include "engine/text/BitmapLabel.h"
#include "screens/pets/lottery/CardLayer.h"
#include "screens/pets/lottery/PrizeLayers.h"
#include "ui/resources/LayoutFileHelper.h"

namespace UI {

using namespace engine;

PetLotteryLayer* PetLotteryLayer::createWithOwner(Object* owner) {
    return &LayoutFileHelper::create<PetLotteryLayer>("PetLottery", owner);
}

void PetLotteryLayer::bind(LayoutBinder& layout) {
    layout.member("m_cardsLayer", m_cardsLayer);
    layout.member("m_costLabel", m_costLabel);
    layout.member("m_costIcon", m_costIcon);
    layout.member("m_btnOnceAgain", m_btnOnceAgain);
    layout.member("m_btnOver", m_btnOver);
    layout.member("m_btnLayer", m_btnLayer);
    layout.member("m_tipLabel", m_tipLabel);
}

void PetLotteryLayer::onNodeLoaded(Node*) {
    // The button stays out of the tree until setLotteryCost hears that there are no more draws, so
    // m_btnOver has to keep it alive until then.
    m_btnOver->removeFromParent();
    // The tags must follow each other without a gap: the search stops at the first one missing,
    // and cards beyond it would get neither events nor prizes.
    for (int tag = kFirstCardTag; auto* card = m_cardsLayer->childByTag<CardLayer>(tag); ++tag)
        m_cards.push_back(card);
    // The cards are found by their tags, from the first on: a layout whose first card has another is a lottery
    // without a card to draw.
    if (m_cards.empty())
        throw engine::MissingAsset("PetLottery.xml",
                                   fmt::format("its m_cardsLayer has no card tagged {}", kFirstCardTag));
    bindCardEvent();
    // The pop-up of a won card is made when the card has turned over. One is made now, so that the lottery does not
    // open without its files.
    OpenCardLayer::createFromLayout({}, {});
}

void PetLotteryLayer::bindCardEvent() {
    for (CardLayer* card : m_cards) {
        card->touchedEvent.connect(this, cardTouchedEvent);
        card->selectedCardOpenedEvent.connect(this, &PetLotteryLayer::createOpenCardLayer);
        card->animationStartEvent.connect(this, animationStartEvent);
        card->animationEndEvent.connect(this, animationEndEvent);
    }
}

// Cards take the prizes in order. With 6 prizes for 8 cards, the last two cards are hidden; prizes
// beyond the last card are not shown.
void PetLotteryLayer::setData(const std::vector<Data::StructLottery>& prizes) {
    auto prize = prizes.begin();
    for (CardLayer* card : m_cards) {
        card->setVisible(prize != prizes.end());
        if (prize != prizes.end())
            card->setData(Data::GiftData((prize++)->gift));
    }
}

void PetLotteryLayer::setLotteryCost(int cost, bool noMore) {
    m_costLabel->setString(std::to_string(cost));
    m_costLabel->setVisible(!noMore);
    m_costIcon->setVisible(!noMore);
    if (noMore) {
        // Nothing here brings this button back, so having no more draws is final for this layer.
        m_btnOnceAgain->removeFromParent();
        m_btnLayer->addChild(m_btnOver);
    }
}

void PetLotteryLayer::prepareLottery(bool ready) {
    m_tipLabel->setVisible(ready);
    m_btnLayer->setVisible(!ready);
    m_btnOnceAgain->setEnabled(!ready);
    // This is set even while the button is outside the tree, so that it has the right state when
    // it is put in.
    m_btnOver->setEnabled(!ready);
}

void PetLotteryLayer::openCard(int tag) {
    if (auto* card = m_cardsLayer->childByTag<CardLayer>(tag)) {
        // The mark goes first, because the card reads it when it starts to turn, to light up, and
        // again at the end, to report itself. An unknown tag does nothing.
        card->setSelected(true);
        card->openCard();
    }
}

// The drawn card is open already and ignores this, so only the others turn.
void PetLotteryLayer::openAllCards() {
    for (CardLayer* card : m_cards)
        card->openCard();
}

// A card still marked as selected stays open.
void PetLotteryLayer::closeAllCards() {
    for (CardLayer* card : m_cards)
        card->closeCard();
}

void PetLotteryLayer::createOpenCardLayer(CardLayer* card) {
    // The card's position counts within m_cardsLayer, but the pop-up becomes a child of this
    // layer, so the point is converted by way of world coordinates.
    const Point start = convertToLocal(m_cardsLayer->convertToWorld(card->position()));
    if (auto* popUp = createOrNull("OpenCardLayer", [&]() -> OpenCardLayer& {
            return OpenCardLayer::createFromLayout(card->getData(), start);
        })) {
        popUp->okEvent.connect(this, &PetLotteryLayer::onBtnOKClickedSlot);
        addChild(popUp);
    }
}

void PetLotteryLayer::onBtnOKClickedSlot() {
    // The cards start turning before okEvent fires, so its listeners find them already marked as
    // open.
    openAllCards();
    okEvent.fire(true);
}

} // namespace UI
