/*
 * Runs the lottery as a chain of events between the view and the server. The opening reply brings
 * the prices and the prizes; a tap on a card stores its tag under the current draw and asks for a
 * prize, and the answer is credited, dealt to that card and opened. The draw index ties these
 * steps together: it selects the price, keys the stored results, and moves on only when a draw has
 * been answered. After a win the view's OK event brings up the next price, and the player then
 * goes on or leaves.
 */
#include "screens/pets/lottery/PetLotteryScene.h"

#include "korvlib/random/Random.h"
#include "korvlib/text/StringHelper.h"
#include "online/clients/PetClient.h"
#include "platform/analytics/LogHelper.h"
#include "platform/audio/AudioManager.h"
#include "player/GlobalData.h"
#include "screens/pets/lottery/PetLotteryLayer.h"
#include "ui/scenes/SceneManager.h"

#include <algorithm>

namespace Controller {

using namespace engine;
using Utils::LogHelper;
using WebSocketNS::_ErrorCode;
using WebSocketNS::ErrorData;

namespace {

// Only logs the gain; the player is credited by saveGift in openGift. Gifts of other types go
// unlogged.
void reportGain(const Data::StructGift& gift) {
    switch (gift.type) {
    case Data::GiftType::Coin: return LogHelper::gainCoinPetLottery(gift.count);
    case Data::GiftType::Diamond: return LogHelper::gainDiamondPetLottery(gift.count);
    case Data::GiftType::Item: return LogHelper::gainItemPetLottery(static_cast<_item_id>(gift.id), gift.count);
    default: return;
    }
}

} // namespace

void PetLotteryScene::bind(LayoutBinder& layout) {
    layout.handler("onBtnCloseUpInside", [](Node*, ControlEvent) { exitScene(); });
    layout.handler("onBtnOnceAgainUpInside", this, &PetLotteryScene::onBtnOnceAgainUpInside);
    layout.handler("onBtnOverUpInside", this, &PetLotteryScene::onBtnOverUpInside);
}

void PetLotteryScene::initUI() {
    m_layer = UI::PetLotteryLayer::createWithOwner(this);
    addChild(m_layer);
    // Needs m_layer, so it follows the creation. The layer must also exist before the opening
    // reply arrives, because getStartLotterySlot deals the prizes to it.
    bindEvent();
    m_layer->prepareLottery(true);
    raiseInitUIDoneEvent();
}

void PetLotteryScene::bindEvent() {
    m_layer->cardTouchedEvent.connect(this, &PetLotteryScene::onCardLayerTouchedSlot);
    m_layer->okEvent.connect(this, &PetLotteryScene::onBtnOKClickedSlot);
    m_layer->animationStartEvent.connect(this, [this] { m_animating = true; });
    m_layer->animationEndEvent.connect(this, [this] { m_animating = false; });
}

void PetLotteryScene::getStartLottery() {
    auto& client = makePreparingClient<Model::PetClient>(1, localized("tip_get_start_pet_lottery_fail"));
    client.startLotteryEvent.connect(this, &PetLotteryScene::getStartLotterySlot);
    client.postStartLottery(static_cast<std::uint16_t>(m_petId));
}

// A refusal leaves the scene unprepared, which fails it.
void PetLotteryScene::getStartLotterySlot(const Data::StructStartLotteryInfo& info) {
    if (info.status == 0)
        return;
    m_costs = info.costs;
    m_prizes = info.prizes;
    m_layer->setData(m_prizes);
    // Reads m_costs, so the new prices have to be stored first.
    setLotteryCost();
    raiseInitDataDoneEvent();
}

void PetLotteryScene::onCardLayerTouchedSlot(int tag) {
    // Keeps the index into m_costs below within range once the draws are used up.
    if (!hasDrawLeft())
        return;
    // The negated result is the number of diamonds the player lacks: -5 becomes 5, and the draw
    // stops here. Zero or more in the result lets it go on.
    if (const int missing = -Data::GlobalData::sharedGlobalData().diamondEnough(m_costs[m_drawIndex]); missing > 0)
        return showNotEnoughDiamond(missing);
    SceneManager::sharedSceneManager().showTipsForever(localized("tip_doing_lottery"));
    // The answer names a prize but no card, so the tag is kept here until openGift needs it.
    m_results[m_drawIndex] = {.cardTag = tag};
    getLottery();
}

void PetLotteryScene::getLottery() {
    auto* client = make<Model::PetClient>();
    client->lotteryEvent.connect(this, &PetLotteryScene::getLotterySlot);
    client->errorEvent.connect(this, &PetLotteryScene::getLotteryFail);
    client->postLottery();
}

void PetLotteryScene::getLotterySlot(const Data::StructLotteryResult& result) {
    if (hasDrawLeft())
        LogHelper::loseDiamondPetLottery(m_costs[m_drawIndex]);
    hideTips();
    const bool isWon = openGift(result.prizePosition);
    // Counts the draw even when its prize was not found. It has to follow the logging and
    // openGift, which both use the old index for this draw's price and card.
    ++m_drawIndex;
    if (isWon) {
        Utils::AudioManager::sharedAudioManager().playEffect(AUDIO_ID::PetLottery);
    } else {
        // No card opens in this case, so the price is refreshed here instead of after an OK.
        showNetworkRequestFailTip();
        setLotteryCost();
    }
}

// A failure leaves the draw index alone, so the next tap overwrites the stored card and asks for
// the same draw again.
void PetLotteryScene::getLotteryFail(const ErrorData& error) {
    if (error.code == _ErrorCode::TimeOut)
        showTips(error.message);
}

bool PetLotteryScene::openGift(int order) {
    const auto prize = findPrize(order);
    if (prize == m_prizes.end()) {
        // dealPrizes looks up the order of each stored result, so a draw without a prize must not
        // stay among them.
        m_results.erase(m_drawIndex);
        return false;
    }
    // The gift is logged and saved before dealPrizes, whose swaps would leave the iterator
    // pointing at another prize.
    reportGain(prize->gift);
    Data::GlobalData::sharedGlobalData().saveGift(prize->gift);

    LotteryResult& result = m_results[m_drawIndex];
    result.order = order;
    dealPrizes();
    m_layer->openCard(result.cardTag);
    return true;
}

// Shuffles, and then puts each prize that has been won back on its card.
void PetLotteryScene::dealPrizes() {
    // Each index from 1 up swaps with a random place from 0 to itself: with three prizes, index 1
    // draws from 0 and 1, then index 2 from 0 to 2. An empty or single list stays as it is.
    for (int index = 1; index < std::ssize(m_prizes); ++index)
        std::swap(m_prizes[index], m_prizes[Korvlib::Random::draw() % (index + 1)]);
    // If card 3 won prize 7 and the shuffle left that prize at index 0, place is 3 - 1 = 2 and the
    // swap brings it there. Later swaps leave it alone as long as no two draws share a card or a
    // prize.
    for (const auto& [draw, result] : m_results) {
        const int place = result.cardTag - UI::PetLotteryLayer::kFirstCardTag;
        if (place >= 0 && place < std::ssize(m_prizes))
            std::swap(*findPrize(result.order), m_prizes[place]);
    }
    m_layer->setData(m_prizes);
}

PetLotteryScene::Prizes::iterator PetLotteryScene::findPrize(int order) {
    return std::ranges::find(m_prizes, order, &Data::StructLottery::position);
}

void PetLotteryScene::setLotteryCost() {
    // The price is looked up only while a draw is left; after the last one the layer gets 0 and
    // noMore set.
    m_layer->setLotteryCost(hasDrawLeft() ? m_costs[m_drawIndex] : 0, !hasDrawLeft());
}

void PetLotteryScene::onBtnOKClickedSlot() {
    m_layer->prepareLottery(false);
    setLotteryCost();
}

void PetLotteryScene::onBtnOnceAgainUpInside(ControlEvent event) {
    if (event == ControlEvent::TouchDown) {
        // Touching down only makes the sound. The release does the work, and is ignored while the
        // view reports a running animation.
        playButtonClickedSfx();
    } else if (!m_animating) {
        m_layer->closeAllCards();
        m_layer->prepareLottery(true);
    }
}

void PetLotteryScene::onBtnOverUpInside(ControlEvent event) {
    if (event == ControlEvent::TouchDown)
        playButtonClickedSfx();
    else
        exitScene();
}

void PetLotteryScene::exitScene() {
    make<Model::PetClient>()->postQiutLottery();
    SceneManager::sharedSceneManager().popScene();
}

} // namespace Controller
