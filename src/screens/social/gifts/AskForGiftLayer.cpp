/*
 * Runs a pop-up in which the player picks friends to ask for a gift. The kind is set once at
 * creation and goes with every request. Friends arrive page by page and collect in the grid, which
 * reports how many are picked and when more are wanted. Sending the picked ids leads back to the
 * first page, whatever the answer, so that the list shows the server's state.
 */
#include "screens/social/gifts/AskForGiftLayer.h"

#include "engine/text/Label.h"
#include "korvlib/text/StringHelper.h"
#include "online/clients/EconomyClient.h"
#include "screens/social/shared/ClickSound.h"
#include "ui/resources/LayoutFileHelper.h"
#include "ui/scenes/SceneManager.h"
#include "ui/touch/TouchPriority.h"

namespace UI {

using namespace engine;

// Gives null when the layout is not there, so callers must check. The data is started after the
// layout is loaded, since it writes to bound labels.
AskForGiftLayer* AskForGiftLayer::createFromLayoutIfPresent(Kind kind) {
    return createOrNull("AskForGiftUI", [kind]() -> AskForGiftLayer& {
        auto& layer = LayoutFileHelper::create<AskForGiftLayer>("AskForGiftUI");
        layer.initData(kind);
        return layer;
    });
}

void AskForGiftLayer::bind(LayoutBinder& layout) {
    layout.member("m_giftLabel", m_giftLabel);
    layout.member("m_tip1Label", m_tip1Label);
    layout.member("m_tip2Label", m_tip2Label);
    layout.member("m_noResult", m_noResult);
    layout.member("m_friendGridViewLayer", m_friendGridViewLayer);
    layout.member("m_btnSend", m_btnSend);
    layout.member("m_btnClose", m_btnClose);
    layout.handler("onBtnSendUnInside", withClickSound(this, &AskForGiftLayer::onBtnSendUnInside));
    layout.handler("onBtnCloseUpInside", withClickSound(this, &AskForGiftLayer::onBtnCloseUpInside));
}

// Both buttons are named to makeModal with a priority of their own, so that they still get touches
// while the layer holds back the rest.
void AskForGiftLayer::onNodeLoaded(Node*) {
    makeModal(kModalPriority, kModalButtonPriority, {m_btnSend, m_btnClose});
    m_friendGridViewLayer->createGridView();
    m_friendGridViewLayer->countChangedEvent.connect(this, &AskForGiftLayer::updateGivenSlot);
    m_friendGridViewLayer->showMoreEvent.connect(this, &AskForGiftLayer::onShowMoreTouchedSlot);
}

// The kind must be set first: the request and the labels both read it.
void AskForGiftLayer::initData(Kind kind) {
    m_kind = kind;
    getAskForGiftList(m_nextPage);
    initLabelsData();
}

// Picks the texts for soap or for the other kind, and starts the count at 0 until a page arrives.
void AskForGiftLayer::initLabelsData() {
    const bool isSoap = m_kind == Kind::Soap;
    m_tip1Label->setString(localized(isSoap ? "askforlayer_tip1_0" : "askforlayer_tip1_1"));
    m_tip2Label->setString(localized(isSoap ? "askforlayer_tip2_0" : "askforlayer_tip2_1"));
    updateGivenSlot(0);
}

void AskForGiftLayer::updateLabelsData(int count, int limit) {
    m_giftLabel->setString(localized("askforlayer_gift", count, limit));
}

void AskForGiftLayer::getAskForGiftList(int page) {
    auto* client = make<Model::EconomyClient>();
    client->askForGiftListEvent.connect(this, &AskForGiftLayer::getAskForGiftListSlot);
    client->postAskForGiftList(static_cast<int>(m_kind), page);
}

void AskForGiftLayer::getAskForGiftListSlot(const Data::StructAskForGiftList& list) {
    // An empty later page means that the end is reached: the friends already shown stay, and just
    // the show-more control goes.
    if (list.friends.empty() && list.page != FriendGridViewLayer::kFirstPage)
        return m_friendGridViewLayer->hideShowMore();
    // From here an empty list can only be the first page, so there is nobody to ask: the sign
    // shows and sending is off.
    m_noResult->setVisible(list.friends.empty());
    m_btnSend->setEnabled(!list.friends.empty());
    if (list.friends.empty())
        return;

    std::vector<Data::AskForFriendInfo> friends;
    for (const Data::StructAskForGiftInfo& entry : list.friends) {
        // Any state but kAlreadyAsked leaves the friend open to be asked.
        friends.push_back({.uid = entry.uid,
                           .asked = entry.state == Data::StructAskForGiftInfo::kAlreadyAsked,
                           .name = entry.name,
                           .avatarUrl = entry.avatarUrl});
    }
    m_friendGridViewLayer->setData(list.page, list.labelCount, list.maxCount, friends);
    m_limit = list.maxCount;
    updateLabelsData(list.labelCount, m_limit);
    // Counted from the page that arrived, not from the one requested: after page 1 the next is 2.
    // An empty page does not move it.
    m_nextPage = list.page + 1;
}

void AskForGiftLayer::getAskForGift(const std::vector<std::uint32_t>& uids) {
    auto* client = make<Model::EconomyClient>();
    client->askForGiftEvent.connect(this, &AskForGiftLayer::getAskForGiftSlot);
    client->postAskForGift(static_cast<int>(m_kind), uids);
}

// The tip is for success alone, but the list is loaded again in either case.
void AskForGiftLayer::getAskForGiftSlot(const Data::StructAskForGift& result) {
    if (result.status == Data::kStatusSuccess)
        Controller::SceneManager::sharedSceneManager().showTips(localized("tip_ask_for_success"));
    m_nextPage = FriendGridViewLayer::kFirstPage;
    getAskForGiftList(m_nextPage);
}

// With nobody picked, the press sends nothing.
void AskForGiftLayer::onBtnSendUnInside() {
    if (const auto uids = m_friendGridViewLayer->getAskForList(); !uids.empty())
        getAskForGift(uids);
}

} // namespace UI
