/*
 * Sends a typed gift code to the server and shows a tip for the answer, while a mask blocks
 * touches behind the pop-up. The layout fills the members through bind(), onNodeLoaded() adds the
 * code box, and the first onEnter() asks for the banners. Each request goes through a new
 * ActivityClient, whose event is connected to a slot here before the request is posted.
 */
#include "screens/social/rewards/GiftExchangeLayer.h"

#include "engine/controls/Button.h"
#include "engine/controls/EditBox.h"
#include "engine/core/Log.h"
#include "korvlib/text/StringHelper.h"
#include "online/clients/ActivityClients.h"
#include "screens/social/shared/ClickSound.h"
#include "screens/social/shared/CodeBox.h"
#include "ui/scenes/SceneManager.h"
#include "ui/widgets/BannerSprite.h"

#include <algorithm>
#include <utility>

namespace UI {

using namespace engine;

namespace {

constexpr Color kMaskColor = kBlack.withAlpha(127);

// By the server's result code.
constexpr std::array kResultKeys{"activity_exchange_failed", "activity_exchange_success",
                                 "activity_exchange_disable_logout", "activity_exchange_disable_code_given"};

void showTip(std::string_view key) {
    Controller::SceneManager::sharedSceneManager().showTips(localized(key));
}

} // namespace

GiftExchangeMaskLayer::GiftExchangeMaskLayer() : TouchBlocker(kGiftCodeMaskPriority, kMaskColor) {}

GiftExchangeLayer::GiftExchangeLayer() : m_mask(make<GiftExchangeMaskLayer>()) {
    addChild(m_mask);
}

void GiftExchangeLayer::bind(LayoutBinder& layout) {
    layout.member("m_textLayer", m_textLayer);
    layout.member("m_btnClose", m_btnClose);
    layout.member("m_btnYes", m_btnYes);
    // Slots 0 to 2 take the layout's names m_banner1 to m_banner3.
    for (std::size_t slot = 0; slot < m_banners.size(); ++slot)
        layout.member(fmt::format("m_banner{}", slot + 1), m_banners[slot]);
    layout.handler("onBtnYesUpInside", withClickSound(this, &GiftExchangeLayer::onBtnYesUpInside));
    layout.handler("onBtnCloseUpInside", withClickSound(this, &GiftExchangeLayer::onBtnCloseUpInside));
}

void GiftExchangeLayer::onNodeLoaded(Node*) {
    m_codeBox = addCodeBox(*m_textLayer, "img/GiftPopUp.plist", "img/GiftPopUp/bg_code.png");
    // The mask has a touch priority too, so the controls that must work above it are given their
    // own.
    m_codeBox->setTouchPriority(kGiftCodeControlPriority);
    m_btnClose->setTouchPriority(kGiftCodeControlPriority);
    m_btnYes->setTouchPriority(kGiftCodeControlPriority);
}

// The banners are asked for once the pop-up is shown: one that was never built asks the server nothing.
void GiftExchangeLayer::onEnter() {
    Layer::onEnter();
    // Puts the mask at the world's origin wherever the pop-up stands: for an unscaled pop-up at
    // (100, 50) that is (-100, -50) in its own coordinates.
    m_mask->setPosition(convertToLocal({}));
    // Gives false on the first entry alone, so entering again moves the mask but sends no second
    // request.
    if (std::exchange(m_bannersAsked, true))
        return;
    auto* client = make<Model::ActivityClient>();
    client->bannerListEvent.connect(this, &GiftExchangeLayer::onBannersDoneSlot);
    client->postBannerList();
}

void GiftExchangeLayer::onBtnYesUpInside() {
    // An empty box is answered here, without a request.
    if (m_codeBox->text().empty())
        return showTip("activity_exchange_empty");
    auto* client = make<Model::ActivityClient>();
    client->exchangeEvent.connect(this, &GiftExchangeLayer::onExchangeDoneSlot);
    client->postExchange(m_codeBox->text());
}

void GiftExchangeLayer::onBannersDoneSlot(const Data::StructActivityBannerList& list) {
    // Banners beyond the third are dropped, and slots without one are left as they are.
    for (std::size_t slot = 0; slot < std::min(m_banners.size(), list.banners.size()); ++slot)
        m_banners[slot]->setData(list.banners[slot].imageUrl, list.banners[slot].linkUrl);
}

void GiftExchangeLayer::onExchangeDoneSlot(int result) {
    log::debug("------result:{}", result);
    // The result is an index into kResultKeys: 1 shows the success tip, while -1 or 4 is logged
    // and shows nothing.
    if (result >= 0 && result < std::ssize(kResultKeys))
        showTip(kResultKeys[result]);
}

} // namespace UI
