/*
 * Keeps three counters in step with the player's state. When its layout has loaded, each bar
 * connects to the change events of GlobalData or User, then draws the current value once without
 * animation. Later balances arrive through the setters with animation, which drop a value that is
 * already shown. The plain setters record what is on screen, and both that comparison and the soap
 * countdown work from this record.
 */
#include "screens/shop/CurrencyBars.h"

#include "engine/controls/Menu.h"
#include "engine/text/BitmapLabel.h"
#include "player/GlobalData.h"
#include "player/User.h"
#include "screens/shop/DiamondLayer.h"
#include "ui/animation/DigitalActions.h"
#include "ui/scenes/SceneManager.h"
#include "ui/touch/TouchPriority.h"

#include <fmt/format.h>

namespace UI {

using namespace engine;
using Controller::Market;
using Controller::SceneManager;
using Data::GlobalData;

namespace {

constexpr float kHeartBeatSeconds = 0.3f;
// downTime() takes one second off per call, so the countdown keeps real time only while this stays
// at 1.
constexpr float kTickSeconds = 1;
constexpr int kFullSoap = GlobalData::kFullSoap;
constexpr long kSecondsPerMinute = 60;

// A label that its layout left out has been logged, and the bar goes on without it.
void showText(BitmapLabel* label, std::string_view text) {
    if (label)
        label->setString(text);
}

void beat(BitmapLabel* label) {
    if (label)
        label->runAction(make<DigitalHeartBeatAction>(kHeartBeatSeconds));
}

// With five as full: 3 soaps and 125 seconds give "02:05", 5 give "MAX" and 7 give "+2". The
// seconds count only below full.
std::string soapText(int soap, long seconds) {
    if (soap < kFullSoap)
        return fmt::format("{:02}:{:02}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
    return soap == kFullSoap ? "MAX" : fmt::format("+{}", soap - kFullSoap);
}

} // namespace

void CoinBarLayer::bind(LayoutBinder& layout) {
    layout.member("m_coin", m_coin);
    layout.handler("onBtnAddCoinUpInside", this, &CoinBarLayer::onBtnAddCoinUpInside);
}

void CoinBarLayer::onNodeLoaded(Node*) {
    GlobalData& player = GlobalData::sharedGlobalData();
    player.onCoinChanged.connect(this, &CoinBarLayer::setCoinWithAnimation);
    // Uses the plain setter, so the label does not beat merely because a screen opened.
    setCoin(static_cast<std::uint32_t>(player.getCoin()));
}

void CoinBarLayer::setCoin(std::uint32_t coins) {
    m_shownCoins = coins;
    showText(m_coin, std::to_string(coins));
}

void CoinBarLayer::setCoinWithAnimation(std::uint32_t coins) {
    if (coins == m_shownCoins)
        return;
    setCoin(coins);
    beat(m_coin);
}

void CoinBarLayer::onBtnAddCoinUpInside() {
    SceneManager::sharedSceneManager().openMarket(Market::Coin);
}

void DiamondBarLayer::bind(LayoutBinder& layout) {
    layout.member("m_diamond", m_diamond);
}

void DiamondBarLayer::onNodeLoaded(Node*) {
    Data::User& user = Data::User::getInstance();
    user.onDiamondChanged.connect(this, &DiamondBarLayer::setDiamondWithAnimation);
    setDiamond(user.getDiamond());
}

void DiamondBarLayer::setDiamond(int diamonds) {
    m_shownDiamonds = diamonds;
    showText(m_diamond, std::to_string(static_cast<std::uint32_t>(diamonds)));
}

void DiamondBarLayer::setDiamondWithAnimation(int diamonds) {
    if (diamonds == m_shownDiamonds)
        return;
    setDiamond(diamonds);
    beat(m_diamond);
}

void DiamondBarLayer::registerWithTouchDispatcher() {
    TouchDispatcher::shared().add(*this, kDefaultPriority, Swallow::No);
}

bool DiamondBarLayer::onTouchBegan(Touch& touch) {
    // The dispatcher is asked for touches without regard to visibility here, so a hidden bar has
    // to refuse them itself.
    return isVisibleInTree() && containsWorldPoint(touch.location());
}

void DiamondBarLayer::onTouchEnded(Touch& touch) {
    // A finger that slid off the bar before lifting opens nothing.
    if (containsWorldPoint(touch.location()))
        DiamondLayer::show();
}

// Starting at full means that createCountDownTimer() schedules nothing until a smaller count has
// been set.
SoapBarLayer::SoapBarLayer() : m_shownSoap(kFullSoap) {}

void SoapBarLayer::bind(LayoutBinder& layout) {
    layout.member("m_soapCountDown", m_soapCountDown);
    layout.member("m_soaps", m_soaps);
    layout.handler("onBtnAddSoapUpInside", this, &SoapBarLayer::onBtnAddSoapUpInside);
}

void SoapBarLayer::onNodeLoaded(Node*) {
    GlobalData& player = GlobalData::sharedGlobalData();
    player.onSoapChanged.connect(this, &SoapBarLayer::setSoapWithAnimation);
    player.onSoapCountDown.connect(this, &SoapBarLayer::setSoapCountDown);
    setSoap(player.getSoap(), player.getSoapCountDown());
}

void SoapBarLayer::setSoap(int soap, long seconds) {
    m_shownSoap = soap;
    m_secondsLeft = seconds;
    showText(m_soapCountDown, soapText(soap, seconds));
    // The icons are tagged from 0, so 3 soaps enable tags 0 to 2 and disable 3 and 4. A missing
    // menu or icon is passed over.
    for (int piece = 0; m_soaps && piece < kFullSoap; ++piece) {
        if (auto* icon = m_soaps->childByTag<MenuItem>(piece))
            icon->setEnabled(piece < soap);
    }
}

void SoapBarLayer::setSoapWithAnimation(std::uint16_t soap) {
    if (soap == m_shownSoap)
        return;
    setSoap(soap);
    if (soap > kFullSoap)
        beat(m_soapCountDown);
}

void SoapBarLayer::createCountDownTimer() {
    // Drops a running countdown first, so that calling this again never leaves two ticking.
    unscheduleAll();
    if (m_shownSoap < kFullSoap)
        schedule(&SoapBarLayer::downTime, kTickSeconds);
}

void SoapBarLayer::downTime() {
    if (m_secondsLeft != 0) {
        --m_secondsLeft;
    } else {
        // Stops before firing, so a listener may start a new countdown without having it cancelled
        // here. The event comes on the tick after the one that reached zero.
        unschedule(&SoapBarLayer::downTime);
        countDownFinishedEvent.fire(true);
    }
    // Reads the fields after the event, so values that a listener has just set are the ones drawn.
    setSoap(m_shownSoap, m_secondsLeft);
}

void SoapBarLayer::onBtnAddSoapUpInside() {
    SceneManager::sharedSceneManager().openMarket(Market::Soap);
}

} // namespace UI
