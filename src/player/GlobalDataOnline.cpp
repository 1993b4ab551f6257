// The half of GlobalData that follows the server and the publisher's SDK.
#include "data/replies/Status.h"
#include "player/GlobalData.h"
#include "player/PlayerServices.h"

#include <algorithm>
#include <utility>

namespace Data {

namespace {

// The balances are the server's, so any 32 bits may come.
int wrapped(std::int64_t sum) {
    return static_cast<int>(sum);
}

int shortfall(std::int64_t balance, int price) {
    return wrapped(std::min<std::int64_t>(balance - price, 0));
}

} // namespace

void GlobalData::setPlayerInfo(const StructPlayerGameInfo& player) {
    setUid(player.uid);
    setSocialId(player.socialType, player.socialId);
    setPet(static_cast<_pet_id>(player.petId), player.petLevel);
    setSoap(player.soap, player.soapCountDown);
    setCoin(player.coin);
    setDiamond(player.diamond);
    m_player = player;
    PlayerServices::shared().reportLogin();
    initUserData();
    onPlayerInfoChanged.fire(this);
}

int GlobalData::getCoin() const {
    return wrapped(std::int64_t{m_player.coin} + m_coinModifier.getValue());
}

int GlobalData::getDiamond() const {
    return wrapped(std::int64_t{m_player.diamond} + m_diamondModifier.getValue());
}

void GlobalData::setCoin(int coins) {
    if (std::exchange(m_player.coin, coins) != coins)
        announceCoin();
}

void GlobalData::setDiamond(int diamonds) {
    if (std::exchange(m_player.diamond, diamonds) != diamonds)
        announceDiamond();
}

void GlobalData::setEconomy(const StructEconomy& economy) {
    setCoin(wrapped(economy.coin));
    setDiamond(wrapped(economy.diamond));
}

int GlobalData::coinEnough(int price) const {
    return shortfall(getCoin(), price);
}

int GlobalData::diamondEnough(int price) const {
    return shortfall(getDiamond(), price);
}

void GlobalData::addCoinBuff(Model::AdditionBuff* buff) {
    if (!buff)
        return;
    buff->affcetTo(m_coinModifier);
    announceCoin();
}

void GlobalData::removeCoinBuff(Model::AdditionBuff* buff) {
    if (!buff)
        return;
    buff->removeAffectTo(m_coinModifier);
    announceCoin();
}

void GlobalData::addDiamondBuff(Model::AdditionBuff* buff) {
    if (!buff)
        return;
    buff->affcetTo(m_diamondModifier);
    announceDiamond();
}

void GlobalData::removeDiamondBuff(Model::AdditionBuff* buff) {
    if (!buff)
        return;
    buff->removeAffectTo(m_diamondModifier);
    announceDiamond();
}

void GlobalData::setSoap(std::uint16_t soap, std::uint16_t seconds) {
    if (std::exchange(m_soap, soap) != soap)
        onSoapChanged.fire(soap);

    // A countdown that has ended is followed by one of the same length, which has to start.
    if (m_soapTimer.isRunning() && seconds == m_soapCountDown.getTotalTime())
        return;
    m_soapCountDown.reset(seconds);
    m_soapTimer.stop();
    if (seconds != 0 && soap < kFullSoap) {
        m_soapCountDown.start();
        m_soapTimer.start();
    }
}

void GlobalData::soapTick() {
    if (m_soapCountDown.isStarted() && m_soapCountDown.getTime() == 0) {
        m_soapTimer.stop();
        syncSoap();
    }
    if (m_soapCountDown.isStarted())
        onSoapCountDown.fire(getSoapCountDown());
}

void GlobalData::setNeedToRefreshFriendRank(bool needed) {
    m_needRefreshFriendRank = needed;
    if (needed)
        onNeedRefreshFriendRank.fire(true);
}

void GlobalData::setNeedToRefreshPetList(bool needed) {
    m_needRefreshPetList = needed;
    if (needed)
        onNeedRefreshPetList.fire(true);
}

void GlobalData::syncEconomy() {
    PlayerServices::shared().syncEconomy(*this);
}

void GlobalData::syncSoap() {
    PlayerServices::shared().syncSoap(*this);
}

void GlobalData::syncEconomySoap() {
    PlayerServices::shared().syncEconomySoap(*this);
}

void GlobalData::postMailsStatistica() {
    PlayerServices::shared().postMailsStatistica(*this);
}

void GlobalData::postMessageStatistica() {
    PlayerServices::shared().postMessageStatistica(*this);
}

void GlobalData::syncEconomySlot(const StructEconomy& economy) {
    if (economy.status == kStatusSuccess)
        setEconomy(economy);
    onEconomySynced.fire(economy);
}

void GlobalData::syncSoapSlot(const StructSoap& soap) {
    if (soap.status == kStatusSuccess)
        setSoap(soap);
    onSoapSynced.fire(soap);
}

void GlobalData::syncEconomySoapSlot(const StructEconomySoap& both) {
    if (both.status != kStatusSuccess)
        return;
    setEconomy(both.economy);
    setSoap(both.soap);
}

void GlobalData::postMailsStatisticaSlot(const StructMailsStatistical& mails) {
    if (mails.status != kStatusSuccess)
        return;
    m_mails = mails;
    onMailsStatistics.fire(true);
}

void GlobalData::postMessageStatisticaSlot(const StructFriendMessageStatistical& messages) {
    if (messages.status != kStatusSuccess)
        return;
    m_messages = messages;
    onMessageStatistics.fire(true);
}

void GlobalData::onLoginSlot(const KavloUser& account) {
    PlayerServices::shared().postLogin(getUid(), account);
}

void GlobalData::onLoginCancelSlot() {
    PlayerServices::shared().hideTips();
}

void GlobalData::onLogoutSlot() {
    setUid(0);
    setSocialId(0, 0);
    resetUserData();
    PlayerServices::shared().postGetPlayerInfo();
}

void GlobalData::onPaySuccessSlot(const std::string& text) {
    PlayerServices::shared().showTips(text);
    PlayerServices::shared().postRechargeResult();
    syncEconomy();
}

void GlobalData::onPayFailedSlot(const std::string& text) {
    PlayerServices::shared().showTips(text);
    syncEconomy();
}

} // namespace Data
