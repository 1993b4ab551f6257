// The markets for coins, diamonds and soap. Each lists the offers of its file in "conf/market/", and does not open when
// that is missing or malformed. One market replaces another on the scene stack. The outcome of a purchase is stored and
// shown by the economy client or the publisher's SDK, so it does not matter whether the market is still open by then.
#pragma once

#include "data/MarketData.h"
#include "ui/scenes/SceneBase.h"

namespace UI {
class MarketLayer;
}

namespace Controller {

class MarketScene : public SceneBase {
public:
    static MarketScene* create(Market market);

    MarketScene();

protected:
    virtual std::string_view getConfPath() const = 0;
    virtual Data::MarketData::_type getType() const = 0;
    virtual void marketItemClicked(const Data::MarketItemData& item) = 0;

    void initData() override;
    void initUI() override;
    void initLeftNodes(Nodes& nodes) override { nodes.push_back(m_mainNode); }
    void initTopNodes(Nodes& nodes) override { nodes.push_back(m_topNode); }

    void readOffers();

    Data::MarketData m_market;

private:
    void bindEvents(UI::MarketLayer& layer);
    void onBackSlot();
    void onItemClicked(const Data::MarketItemData& item);

    engine::Node* m_topNode = nullptr;
    engine::Node* m_mainNode = nullptr;
};

// Sells for diamonds, and asks first.
class ConfirmingMarketScene : public MarketScene {
protected:
    // The message is a format for the price and the count.
    void confirm(const Data::MarketItemData& item, std::string_view messageKey);
    virtual void onConfirmBuy(const Data::MarketItemData& item) = 0;
};

class CoinMarketScene : public ConfirmingMarketScene {
public:
    std::string_view getName() const override { return "CoinMarketScene"; }

private:
    std::string_view getConfPath() const override { return "conf/market/market_coin.conf"; }
    Data::MarketData::_type getType() const override { return Data::MarketData::_type::Coin; }
    void marketItemClicked(const Data::MarketItemData& item) override;
    void onConfirmBuy(const Data::MarketItemData& item) override;
};

class SoapMarketScene : public ConfirmingMarketScene {
public:
    std::string_view getName() const override { return "SoapMarketScene"; }

private:
    std::string_view getConfPath() const override { return "conf/market/market_soap.conf"; }
    Data::MarketData::_type getType() const override { return Data::MarketData::_type::Soap; }
    void marketItemClicked(const Data::MarketItemData& item) override;
    void onConfirmBuy(const Data::MarketItemData& item) override;
};

// Sells for money. It opens once the server has named the running recharge activity, and not at all if that fails.
class DiamondMarketScene : public MarketScene {
public:
    std::string_view getName() const override { return "DiamondMarketScene"; }

private:
    using Activity = Data::MarketItemData::_activity_type;

    std::string_view getConfPath() const override { return "conf/market/market_diamond.conf"; }
    Data::MarketData::_type getType() const override { return Data::MarketData::_type::Diamond; }
    void marketItemClicked(const Data::MarketItemData& item) override;

    void initData() override;
    void initUI() override {}
    void onGetRechargeTypeDoneSlot(Activity activity);
    void initFromConfig(Activity activity);
};

} // namespace Controller
