/*
 * Runs the chest's sequence on timers and lets touches gather the coins it throws. Entering the
 * layer starts the drop, the end of the drop opens the chest, and opening it schedules the coins,
 * the guide and the end of the picking. The coins wait shuffled in m_coinsToThrow, and once thrown
 * they are children of m_coinContainer, which the touch handlers search.
 */
#include "screens/stage/result/StageBalanceChestLayer.h"

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "korvlib/random/Random.h"
#include "korvlib/screen/ScreenHelper.h"
#include "platform/audio/AudioManager.h"
#include "player/GlobalData.h"
#include "screens/stage/result/CoinSprite.h"
#include "ui/resources/SharedAssets.h"

#include <algorithm>
#include <iterator>

namespace UI {

using namespace engine;
using Data::_coin_type_;
using Utils::ScreenHelper;

namespace {

constexpr Point kChestBelowTop{0, 62};
constexpr float kPauseSeconds = 0.5f;
constexpr float kDropSeconds = 0.8f;

constexpr float kThrowSeconds = 0.03f;
constexpr int kCoinsPerThrow = 20;
constexpr float kPickingSeconds = 3.5f;

constexpr float kGuideDelaySeconds = 0.8f;
constexpr int kGuideZOrder = 100;
constexpr int kGuideTag = 18;

} // namespace

bool StageBalanceChestLayer::init(const Data::_coin_numbers_& coins) {
    m_chest = Sprite::fromFrame(frameOf(kBossSheet, "img/BossUI/chest_close.png"));
    m_chest->setPosition(ScreenHelper::getTopCenterPoint() - kChestBelowTop);
    addChild(m_chest);
    m_coinContainer = make<Node>();
    addChild(m_coinContainer);

    initVecNumbers(coins);
    setTouchEnabled(true);
    return true;
}

void StageBalanceChestLayer::initVecNumbers(const Data::_coin_numbers_& coins) {
    std::fill_n(std::back_inserter(m_coinsToThrow), coins.small, _coin_type_::Small);
    std::fill_n(std::back_inserter(m_coinsToThrow), coins.medium, _coin_type_::Medium);
    std::fill_n(std::back_inserter(m_coinsToThrow), coins.large, _coin_type_::Large);
    // Each coin is swapped with one at or before its place, so the types come out mixed. At i = 3
    // the remainder runs from 0 to 3, and a coin may stay where it is. With fewer than two coins
    // the loop does not run.
    for (std::size_t i = 1; i < m_coinsToThrow.size(); ++i)
        std::swap(m_coinsToThrow[i], m_coinsToThrow[static_cast<std::size_t>(Korvlib::Random::draw()) % (i + 1)]);
}

void StageBalanceChestLayer::onEnter() {
    Layer::onEnter();
    doChestEntrance();
}

void StageBalanceChestLayer::doChestEntrance() {
    m_chest->setVisible(false);
    // The chest opens 1.8 seconds after the layer enters: 0.5 hidden, 0.8 falling and 0.5 at rest.
    m_chest->runAction(act::sequence({act::wait(kPauseSeconds), act::show(),
                                      act::exponentialIn(act::moveTo(kDropSeconds, ScreenHelper::getCenterPoint())),
                                      act::wait(kPauseSeconds), act::call(this, &StageBalanceChestLayer::openChest)}));
}

void StageBalanceChestLayer::openChest() {
    m_chest->setFrame("img/BossUI/chest_open.png");
    schedule(&StageBalanceChestLayer::createCoin, kThrowSeconds);
    scheduleOnce(&StageBalanceChestLayer::openChestDone, kPickingSeconds);
    scheduleOnce(&StageBalanceChestLayer::tryGuide, kGuideDelaySeconds);
}

void StageBalanceChestLayer::createCoin() {
    for (int thrown = 0; thrown < kCoinsPerThrow; ++thrown) {
        // With 50 coins the calls throw 20, 20 and 10, and the third stops the schedule when it
        // finds none left.
        if (m_coinsToThrow.empty())
            return unschedule(&StageBalanceChestLayer::createCoin);
        if (CoinSprite* coin = CoinSprite::create(m_coinsToThrow.front())) {
            coin->setPosition(ScreenHelper::getCenterPoint());
            m_coinContainer->addChild(coin);
        }
        // Taken off even when the coin could not be made, so that it does not hold up the rest.
        m_coinsToThrow.pop_front();
    }
}

void StageBalanceChestLayer::tryGuide() {
    Data::GlobalData& player = Data::GlobalData::sharedGlobalData();
    if (!player.needGuidePickCoin())
        return;
    // Marked before the guide is made, so it counts as given even when its armature is missing.
    player.guidePickCoinFinish();
    if (Armature* guide = Armature::createIfPresent("guide")) {
        guide->animation().playByIndex(0);
        guide->setPosition(ScreenHelper::getCenterPoint());
        addChild(guide, kGuideZOrder, kGuideTag);
    }
}

void StageBalanceChestLayer::openChestDone() {
    removeChildByTag(kGuideTag);
    chestDoneEvent.fire(false);
}

bool StageBalanceChestLayer::onTouchBegan(Touch& touch) {
    removeChildByTag(kGuideTag);
    doCheckCoinAtPoint(touch.location());
    return true;
}

void StageBalanceChestLayer::onTouchMoved(Touch& touch) {
    doCheckCoinAtPoint(touch.location());
}

void StageBalanceChestLayer::doCheckCoinAtPoint(Point point) {
    // The loop runs over a copy that holds a reference to each coin, so a change to the container
    // during a pick does not disturb it. The cast relies on the container holding only coins; the
    // guide is a child of the layer itself.
    for (const Ref<Node>& child : std::vector(m_coinContainer->children())) {
        auto& coin = static_cast<CoinSprite&>(*child);
        const Rect reach{coin.getWorldPoint() - coin.getSize().center(), coin.getSize()};
        // A swipe can cross a coin many times, and the flag makes it count once. The loop goes on
        // after a hit, so one touch picks every coin within reach.
        if (!coin.isClicked() && reach.contains(point)) {
            coin.setClicked();
            plusCoin(coin.getType());
        }
    }
}

void StageBalanceChestLayer::plusCoin(_coin_type_ type) {
    Utils::AudioManager::sharedAudioManager().playEffect(AUDIO_ID::Gold);
    switch (type) {
    case _coin_type_::Small: ++m_picked.small; break;
    case _coin_type_::Medium: ++m_picked.medium; break;
    case _coin_type_::Large: ++m_picked.large; break;
    }
    // Fired after the count, so a listener that reads getPickedCoins() finds this coin included.
    coinPickedEvent.fire(type);
}

} // namespace UI
