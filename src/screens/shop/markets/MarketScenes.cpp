#include "screens/shop/markets/MarketScenes.h"

#include "engine/core/MissingAsset.h"
#include "korvlib/config/ConfEntries.h"
#include "korvlib/config/ConfigManager.h"
#include "korvlib/text/StringHelper.h"
#include "online/clients/ActivityClients.h"
#include "online/clients/EconomyClient.h"
#include "platform/analytics/LogHelper.h"
#include "platform/sdk/KavloSdkWrapper.h"
#include "screens/shop/markets/MarketLayer.h"
#include "screens/social/gifts/AskForGiftLayer.h"
#include "ui/popups/PopUpLayers.h"
#include "ui/scenes/SceneManager.h"

#include <string>
#include <utility>

namespace Controller {

using namespace engine;
using Data::MarketItemData;

namespace {

constexpr int kMarketConflictId = -10;
constexpr int kConfirmTag = 273;
constexpr int kDiamondsPerYuan = 10;
// A pack's price, in coins, diamonds or yuan, and how many it holds. The diamond market multiplies its prices by
// kDiamondsPerYuan.
constexpr int kLargestOffer = 10'000'000;

} // namespace

MarketScene* MarketScene::create(Market market) {
    switch (market) {
    case Market::Coin: return make<CoinMarketScene>();
    case Market::Diamond: return make<DiamondMarketScene>();
    case Market::Soap: return make<SoapMarketScene>();
    }
    return nullptr;
}

MarketScene::MarketScene() {
    setConflictId(kMarketConflictId);
}

void MarketScene::initData() {
    readOffers();
    raiseInitDataDoneEvent();
}

// A market without its offers would be an empty list, so the file is needed as much as the layout: a file that lists
// none, or holds what is not a list, refuses the market as a missing one does. A price or a count out of its range
// refuses it too.
void MarketScene::readOffers() {
    m_market = {getType(), {}};
    const auto file = getConfPath();
    std::size_t index = 0;
    Korvlib::ConfigManager::sharedConfigManager().readConf(file, [&](const Korvlib::Json& offers) {
        for (const Korvlib::Json& offer : Korvlib::requiredList(offers, "the file")) {
            const std::string where = Korvlib::elementOf("", index++);
            m_market.items.push_back(
                {.price = Korvlib::requiredInt(offer["price"], 0, kLargestOffer, where + ".price"),
                 .count = Korvlib::requiredInt(offer["count"], 0, kLargestOffer, where + ".count")});
        }
    });
}

void MarketScene::initUI() {
    UI::MarketLayer* layer = &UI::MarketLayer::createFromLayout(m_market);
    bindEvents(*layer);
    addChild(layer);
    raiseInitUIDoneEvent();
}

void MarketScene::bindEvents(UI::MarketLayer& layer) {
    m_topNode = layer.getTopLayer();
    m_mainNode = layer.getMainLayer();
    layer.backEvent.connect(this, &MarketScene::onBackSlot);
    layer.itemEvent.connect(this, &MarketScene::onItemClicked);
}

void MarketScene::onBackSlot() {
    SceneManager::sharedSceneManager().popScene();
}

void MarketScene::onItemClicked(const MarketItemData& item) {
    playButtonClickedSfx();
    marketItemClicked(item);
}

void ConfirmingMarketScene::confirm(const MarketItemData& item, std::string_view messageKey) {
    if (Node* earlier = childByTag(kConfirmTag))
        earlier->removeFromParent();
    auto* popUp = UI::ConfirmLayer::createFromLayoutIfPresent(localized("buy_tips"),
                                                              localized(messageKey, item.price, item.count),
                                                              localized("confirm"), localized("cancel"));
    if (!popUp)
        return;
    popUp->yesEvent.connect(this, [this, item] { onConfirmBuy(item); });
    addChild(popUp, 0, kConfirmTag);
}

void CoinMarketScene::marketItemClicked(const MarketItemData& item) {
    confirm(item, "buy_coin_tips");
}

void CoinMarketScene::onConfirmBuy(const MarketItemData& item) {
    make<Model::EconomyClient>()->postBuyCoin(item.price);
}

void SoapMarketScene::marketItemClicked(const MarketItemData& item) {
    if (item.price == 0)
        addChild(UI::AskForGiftLayer::createFromLayoutIfPresent(UI::AskForGiftLayer::Kind::Soap));
    else
        confirm(item, "buy_soap_tips");
}

void SoapMarketScene::onConfirmBuy(const MarketItemData& item) {
    make<Model::EconomyClient>()->postBuySoap(static_cast<std::uint32_t>(item.count));
}

void DiamondMarketScene::initData() {
    auto& client = makePreparingClient<Model::DiscountClient>();
    client.rechargeTypeEvent.connect(this, &DiamondMarketScene::onGetRechargeTypeDoneSlot);
    client.postRechargeType();
}

// The market is built only now, and as much a part of the preparation as if it were built at once.
void DiamondMarketScene::onGetRechargeTypeDoneSlot(Activity activity) {
    prepareStep([&] {
        initFromConfig(activity);
        MarketScene::initUI();
    });
}

// The file's count is the bonus of a first recharge, and the total with a recharge reward.
void DiamondMarketScene::initFromConfig(Activity activity) {
    readOffers();
    for (MarketItemData& item : m_market.items) {
        const int listed = std::exchange(item.count, item.price * kDiamondsPerYuan);
        if (activity == Activity::FirstRecharge || activity == Activity::RechargeReward) {
            item.extend = activity == Activity::FirstRecharge ? listed : listed - item.count;
            item.activity = activity;
        }
    }
    raiseInitDataDoneEvent();
}

void DiamondMarketScene::marketItemClicked(const MarketItemData& item) {
    KavloSdkWrapper::sharedKavloSdkWrapper().pay(item.price);
    Utils::LogHelper::payStart(item.price, "ostra");
}

} // namespace Controller
