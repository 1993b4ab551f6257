/*
 * Opens the coin, diamond and soap markets over an empty scene and buys from them through a
 * scripted server. A market reads its offers from a file, and the diamond market first asks the
 * server which bonus is running; if either fails, the player stays where they were and sees a
 * message. Coins and soap are bought by a request after a confirmation, and the reply brings the
 * new totals. Diamonds go through the login and payment of the phone's publisher kit, after which
 * the totals are fetched from the server.
 */
#include "ShopScenario.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "korvlib/config/Settings.h"
#include "screens/shop/markets/MarketLayer.h"
#include "screens/shop/markets/MarketScenes.h"
#include "support/HttpServer.h"
#include "support_game/DamagedAssets.h"
#include "ui/popups/PopUpLayers.h"

#include <optional>

using namespace Controller;
using namespace test;
using namespace dev::literals;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

namespace {

class Markets : public ShopScenario {
protected:
    // The diamond market asks for the activity before it opens, so the reply has to be set first.
    void openDiamondMarket(std::uint8_t activity) {
        server.reply(ProtocolId::ActivityRechargeType, wire(activity));
        openMarket(Market::Diamond);
    }

    // Chooses an offer and agrees to the confirmation; the reply to the purchase must be set
    // beforehand.
    void buy(int offer) {
        tapOffer(offer);
        press("m_btnYes");
    }
};

TEST_F(Markets, EachSlidesFromWhollyOffScreenAndBackThere) {
    const float top = engine::Director::shared().winSize().height;
    for (const Market market : {Market::Coin, Market::Diamond, Market::Soap}) {
        SCOPED_TRACE(static_cast<int>(market));
        const engine::Scene* covered = engine::Director::shared().runningScene();
        std::optional<engine::Rect> mainComing;
        std::optional<engine::Rect> topComing;
        // The slide is over when openMarket returns, so the starting places are caught in the
        // first frame that runs another scene than the covered one.
        afterFrame = [&](double) {
            if (!mainComing && engine::Director::shared().runningScene() != covered) {
                mainComing = get("m_mainLayer").worldBounds();
                topComing = get("m_topLayer").worldBounds();
            }
        };
        server.reply(ProtocolId::ActivityRechargeType, wire(1_u8));
        openMarket(market);
        // The hook refers to variables of this round, so it is dropped before an assertion can
        // leave the test.
        afterFrame = {};
        ASSERT_TRUE(mainComing);
        // The main layer comes from beyond the left edge and the top layer from above the upper
        // one; the hundredth allows for rounding.
        EXPECT_LE(mainComing->maxX(), 0.01f);
        EXPECT_GE(topComing->minY(), top - 0.01f);

        // These references keep the layers alive until they have been measured, even if the scene
        // lets go of them.
        const engine::Ref<engine::Node> mainLayer(&get("m_mainLayer"));
        const engine::Ref<engine::Node> topLayer(&get("m_topLayer"));
        std::optional<engine::Rect> mainGone;
        std::optional<engine::Rect> topGone;
        Korvlib::EventTarget listener;
        // Leaving the scene is the last moment of the slide back, so the layers are measured
        // there.
        scene().exitedEvent.connect(&listener, [&](bool) {
            mainGone = mainLayer->worldBounds();
            topGone = topLayer->worldBounds();
        });
        press("onBtnBackUpInside");
        EXPECT_EQ(engine::Director::shared().runningScene(), covered);
        ASSERT_TRUE(mainGone);
        EXPECT_LE(mainGone->maxX(), 0.01f);
        EXPECT_GE(topGone->minY(), top - 0.01f);
    }
}

TEST_F(Markets, CoinsAreBoughtByPriceAfterAConfirmation) {
    openMarket(Market::Coin);
    EXPECT_TRUE(shows("x3300"));
    EXPECT_TRUE(shows("30钻"));
    tapOffer(0);
    press("m_btnNo");
    EXPECT_EQ(find<UI::ConfirmLayer>(), nullptr);

    // The reply holds totals, not differences: 1000 coins and 3300 bought make 4300, and 50
    // diamonds less 30 make 20.
    server.reply(ProtocolId::BuyCoin, wire(1_u8, 4300_u32, 20_u32));
    buy(1);
    // The request names the offer by its price of 30 diamonds, not by the number of coins.
    EXPECT_THAT(server.payloads(ProtocolId::BuyCoin), ElementsAre(wire(7_u32, 30_u32)));
    EXPECT_TRUE(shows(localized("buy_success_tips")));
    EXPECT_EQ(player().getCoin(), 4300);
    EXPECT_EQ(player().getDiamond(), 20);
}

TEST_F(Markets, APurchaseThatIsShortOrRefusedChangesNothing) {
    openMarket(Market::Coin);
    for (const auto& [status, tip] : {std::pair{2_u8, "tip_no_enough_coin_or_diamond"}, {0_u8, "tip_request_failed"}}) {
        // The totals in this reply are zero, which would empty the player's purse if they were
        // taken over despite the status.
        server.reply(ProtocolId::BuyCoin, wire(status, 0_u32, 0_u32));
        buy(5);
        EXPECT_TRUE(shows(localized(tip))) << tip;
        EXPECT_EQ(player().getCoin(), 1000);
        EXPECT_EQ(player().getDiamond(), 50);
        EXPECT_TRUE(isAt<CoinMarketScene>());
    }
}

TEST_F(Markets, SoapIsBoughtByCountAndArrivesAfterTheMarketHasGone) {
    openMarket(Market::Soap);
    EXPECT_EQ(findAll("m_price").size(), 5u);
    server.staySilent(ProtocolId::BuySoap);
    tapOffer(2);
    tap("m_btnYes");
    const auto request = server.waitFor(ProtocolId::BuySoap);
    // Unlike coins, soap is ordered by the number of pieces, here 12.
    EXPECT_EQ(request.payload, wire(7_u32, 12_u16));

    tap("onBtnBackUpInside");
    // The answer is held back until the market has gone, to show that the player is credited
    // without it.
    ASSERT_TRUE(waitUntil([&] { return !isAt<MarketScene>(); }));
    server.answer(request, wire(1_u8, 1000_u32, 30_u32, 17_u16, 0_u16));
    settle();
    EXPECT_EQ(player().getSoap(), 17);
    EXPECT_EQ(player().getDiamond(), 30);
}

TEST_F(Markets, OneReplacesAnother) {
    openMarket(Market::Soap);
    openMarket(Market::Coin);
    EXPECT_TRUE(isAt<CoinMarketScene>());
    // One step back leaves the markets altogether, so the first was replaced and not kept
    // underneath.
    press("onBtnBackUpInside");
    EXPECT_FALSE(isAt<MarketScene>());
}

TEST_F(Markets, TheBonusFollowsTheActivity) {
    openDiamondMarket(2);
    // Activity 2 announces the bonus of a first recharge, activity 1 a reward on each of the five
    // offers in view, and a number that is not known, such as 9, no bonus at all.
    EXPECT_TRUE(shows(localized("diamond_first_recharge", 66)));
    EXPECT_TRUE(shows("x60"));
    EXPECT_TRUE(shows("¥6"));

    openDiamondMarket(1);
    EXPECT_TRUE(shows(localized("diamond_recharge_reward", 6)));
    EXPECT_EQ(findAll("m_countExtend").size(), 5u);

    // Rows that are used again keep no bonus of their former offers.
    get<UI::MarketTableLayer>().setData({Data::MarketData::_type::Diamond, {{1, 10}, {2, 20}, {3, 30}}});
    EXPECT_EQ(findAll<UI::MarketItem>().size(), 3u);
    EXPECT_THAT(findAll("m_countExtend"), IsEmpty());

    openDiamondMarket(9);
    EXPECT_THAT(findAll("m_countExtend"), IsEmpty());
}

TEST_F(Markets, TheDiamondMarketStaysShutWithoutTheServer) {
    server.hangUpOn(ProtocolId::ActivityRechargeType);
    openMarket(Market::Diamond);
    EXPECT_FALSE(isAt<MarketScene>());
    EXPECT_TRUE(shows(localized("connect_outtime")));
}

// A market without its offers would be an empty list: without the file, or with one that cannot be read, it does not
// open. The one line of its refusal names the file and what was wrong with it.
struct OffersDamage {
    // Also the last part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    Market market;
    const char* file;
    const char* content; // Missing when null.
    // The expected start of the logged line; some cases stop before the reader's own detail.
    const char* refusal;
};

// Found by GoogleTest when it prints the parameter, which would otherwise appear as raw bytes.
void PrintTo(const OffersDamage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedOffers : public Markets, public testing::WithParamInterface<OffersDamage> {};

TEST_P(DamagedOffers, KeepTheMarketShut) {
    const OffersDamage& damage = GetParam();
    if (damage.content) {
        // A damaged file is written among scratch assets, with the check against the asset list
        // off, as its content differs on purpose.
        useScratchAssets();
        engine::files::checkAgainstList(false);
        writeFile(damage.file, damage.content);
    } else {
        removeAsset(damage.file);
    }
    expectError(damage.refusal);
    SceneBase& before = scene();

    // Set for every market, though only the diamond market asks: its refusal must come from the
    // file and not from the server.
    server.reply(ProtocolId::ActivityRechargeType, wire(1_u8));
    openMarket(damage.market);
    // The server has to finish its answers first; only then can the game settle on the outcome.
    ASSERT_TRUE(dev::ScriptedServer::settle());
    settle();
    // The very same scene object, so nothing was opened and closed again in between.
    EXPECT_EQ(&scene(), &before);
    EXPECT_TRUE(shows(localized("tip_files_missing")));
}

INSTANTIATE_TEST_SUITE_P(
    EachMarket, DamagedOffers,
    testing::Values(OffersDamage{"CoinMissing", Market::Coin, "conf/market/market_coin.conf", nullptr,
                                 "CoinMarketScene is not shown: conf/market/market_coin.conf is missing or damaged "
                                 "(cannot be read)"},
                    OffersDamage{"CoinMalformed", Market::Coin, "conf/market/market_coin.conf", "[{",
                                 "CoinMarketScene is not shown: conf/market/market_coin.conf is missing or damaged "
                                 "(line 1: "},
                    OffersDamage{"DiamondMissing", Market::Diamond, "conf/market/market_diamond.conf", nullptr,
                                 "DiamondMarketScene is not shown: conf/market/market_diamond.conf is missing or "
                                 "damaged (cannot be read)"},
                    OffersDamage{"SoapMissing", Market::Soap, "conf/market/market_soap.conf", nullptr,
                                 "SoapMarketScene is not shown: conf/market/market_soap.conf is missing or damaged "
                                 "(cannot be read)"},
                    OffersDamage{"SoapEmpty", Market::Soap, "conf/market/market_soap.conf", "",
                                 "SoapMarketScene is not shown: conf/market/market_soap.conf is missing or damaged"},
                    // A list of no offers, or a number where the list belongs, would open a market with nothing to
                    // sell.
                    OffersDamage{"CoinNoOffers", Market::Coin, "conf/market/market_coin.conf", "[]",
                                 "CoinMarketScene is not shown: conf/market/market_coin.conf is missing or damaged "
                                 "(the file is an empty list)"},
                    OffersDamage{"DiamondNoOffers", Market::Diamond, "conf/market/market_diamond.conf", " [ ] ",
                                 "DiamondMarketScene is not shown: conf/market/market_diamond.conf is missing or "
                                 "damaged (the file is an empty list)"},
                    OffersDamage{"SoapANumber", Market::Soap, "conf/market/market_soap.conf", "1",
                                 "SoapMarketScene is not shown: conf/market/market_soap.conf is missing or damaged "
                                 "(the file is 1, not a list)"},
                    OffersDamage{"CoinAnObject", Market::Coin, "conf/market/market_coin.conf",
                                 R"({"price": 10, "count": 1000})",
                                 "CoinMarketScene is not shown: conf/market/market_coin.conf is missing or damaged "
                                 "(the file is {\"price\":10,\"count\":1000}, not a list)"}),
    [](const auto& info) { return std::string(info.param.name); });

// A list of which no row can be made is not worth opening; the player stays where they were, and is told.
TEST_F(Markets, WithoutItsRowsAMarketDoesNotOpen) {
    // The offers can be read here; it is the layout of their rows that is gone.
    removeAsset("TableCell/MarketDoubleCell.xml");
    expectError("TableCell/MarketDoubleCell");
    SceneBase& before = scene();
    openMarket(Market::Coin);
    EXPECT_EQ(&scene(), &before);
    EXPECT_TRUE(shows(localized("tip_files_missing")));
}

TEST_F(Markets, AConfirmationThatCannotOpenTellsThePlayer) {
    openMarket(Market::Coin);
    ASSERT_TRUE(isAt<CoinMarketScene>());
    // Removed only once the market is open, so that the confirmation alone fails. The layout's
    // name has no extension, which is why it is added here.
    removeAsset(std::string(UI::ConfirmLayer::kLayout) + ".xml");
    expectError(UI::ConfirmLayer::kLayout);
    tapOffer(0);
    EXPECT_FALSE(find<UI::ConfirmLayer>());
    EXPECT_TRUE(isAt<CoinMarketScene>());
    EXPECT_TRUE(shows(localized("tip_files_missing")));
}

TEST_F(Markets, DiamondsArePaidForAfterThePublishersLogin) {
    namespace sdk = java::callbacks::sdk;
    const HttpServer accounts(R"({"result": 1, "uid": 7})");
    // Must point at the local server before the login completes, since the account is looked up
    // there.
    Korvlib::Settings::shared().accountServiceUrl = accounts.url();
    const auto identity = wire(7_u32, 7_u32, 1_u8, 70_u32);
    server.reply(ProtocolId::PlayerInfo, wire(1_u8, identity, 1000_u32, 50_u32));
    server.reply(ProtocolId::RechargeResult, wire(0_u8));
    server.reply(ProtocolId::SyncEconomy, wire(1_u8, 1000_u32, 170_u32));
    openDiamondMarket(0);
    phone.takeCalls();

    tapOffer(1);
    sdk::onLoginCancel();
    frames(2);
    // Announces the player's info once more. The cancelled purchase must not wake up on it, so the
    // login stays the only call.
    player().setPlayerInfo(player().getPlayerInfo());
    EXPECT_THAT(phone.takeCalls(), ElementsAre(EndsWith(".login()")));

    tapOffer(2);
    EXPECT_THAT(phone.takeCalls(), ElementsAre(EndsWith(".login()")));
    // A completed login fetches the player's info, and the waiting purchase then goes on by itself
    // with the price of offer 2.
    sdk::onLoginComplete(phone.logIn({.uid = "p7", .accessToken = "token"}));
    server.waitFor(ProtocolId::PlayerInfo);
    settle();
    EXPECT_THAT(phone.takeCalls(), ElementsAre(EndsWith(".pay(12)")));

    sdk::onPayCancel();
    frames(2);
    // A cancelled payment leaves nothing to fetch, and the diamonds stay at 50.
    EXPECT_THAT(server.requests(ProtocolId::SyncEconomy), IsEmpty());
    EXPECT_EQ(player().getDiamond(), 50);

    tapOffer(2);
    // The player is logged in by now, so the payment starts straight from the tap.
    EXPECT_THAT(phone.takeCalls(), Contains(EndsWith(".pay(12)")));
    sdk::onPayComplete(10000, 12);
    server.waitFor(ProtocolId::SyncEconomy);
    settle();
    // The total comes from the server's reply of 170 and is not worked out from the price paid.
    EXPECT_EQ(player().getDiamond(), 170);
}

} // namespace
