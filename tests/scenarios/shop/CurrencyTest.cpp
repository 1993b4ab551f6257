/*
 * Checks the coin, soap and diamond bars by themselves, then the diamond shop that the diamond bar
 * opens. Changes to the player reach the bars through events, and the tests read the labels and
 * whether an action is running on them. A tap on the diamond bar announces the shop, logs in,
 * credits the diamonds and only then opens it; each failure or closing announces that it is
 * hidden. A running stage relies on that pair to pause and go on.
 */
#include "dev/game/Stages.h"
#include "engine/controls/Menu.h"
#include "engine/controls/TableView.h"
#include "korvlib/screen/ScreenHelper.h"
#include "korvlib/text/StringHelper.h"
#include "player/GlobalData.h"
#include "player/User.h"
#include "rules/RegularGame.h"
#include "screens/shop/CurrencyBars.h"
#include "screens/shop/DiamondLayer.h"
#include "screens/shop/DiamondTable.h"
#include "support_game/Scenario.h"
#include "ui/resources/LayoutFileHelper.h"
#include "ui/scenes/GlobalEventAdapter.h"
#include "ui/touch/TouchBlocker.h"

#include <algorithm>

using namespace UI;
using namespace test;
using namespace dev::literals;
using testing::Contains;
using testing::ElementsAre;

namespace {

class CurrencyBars : public Scenario {
protected:
    CurrencyBars() { launchEmpty(); }

    template <class Bar>
    Bar& showBar(std::string_view layout) {
        Bar& bar = show(LayoutFileHelper::createIfPresent<Bar>(layout));
        bar.setPosition(Utils::ScreenHelper::getLeftTopPoint() + engine::Point{170, -30});
        return bar;
    }

    auto piecesOfSoap() const {
        // A filled piece of soap is an enabled menu item. The whole scene is counted, so another
        // enabled menu item on screen would add to the number.
        return std::ranges::count_if(findAll<engine::MenuItem>(), &engine::MenuItem::isEnabled);
    }
    bool beats(std::string_view label) const { return get(label).runningActionCount() > 0; }

    static Data::GlobalData& player() { return Data::GlobalData::sharedGlobalData(); }
};

TEST_F(CurrencyBars, CoinsBeatOnlyWhenTheyChange) {
    player().setCoin(40);
    showBar<CoinBarLayer>("Bars/CoinBar");
    EXPECT_EQ(textOf("m_coin"), "40");

    // Fired by hand with the value already shown: the event alone must not make the label beat.
    player().onCoinChanged.fire(40);
    EXPECT_FALSE(beats("m_coin"));
    player().setCoin(1250);
    EXPECT_EQ(textOf("m_coin"), "1250");
    EXPECT_TRUE(beats("m_coin"));
}

TEST_F(CurrencyBars, TheMarketsWantALogin) {
    showBar<CoinBarLayer>("Bars/CoinBar");
    tap("onBtnAddCoinUpInside");
    EXPECT_TRUE(waitUntil([&] { return shows(localized("login_first")); }));
    // The first message has to be gone, or it would pass for the answer to the second tap.
    ASSERT_TRUE(waitUntil([&] { return !shows(localized("login_first")); }));

    showBar<SoapBarLayer>("Bars/SoapBar");
    tap("onBtnAddSoapUpInside");
    EXPECT_TRUE(waitUntil([&] { return shows(localized("login_first")); }));
}

TEST_F(CurrencyBars, SoapShowsItsCountdownOrItsSurplus) {
    showBar<SoapBarLayer>("Bars/SoapBar");
    const struct {
        std::uint16_t soap;
        int pieces;
        const char* text;
        bool beats;
    } steps[] = {{0, 0, "02:05", false}, {4, 4, "02:05", false}, {5, 5, "MAX", false}, {8, 5, "+3", true}};

    for (const auto& step : steps) {
        player().onSoapChanged.fire(step.soap);
        player().onSoapCountDown.fire(125);
        EXPECT_EQ(piecesOfSoap(), step.pieces);
        EXPECT_EQ(textOf("m_soapCountDown"), step.text);
        EXPECT_EQ(beats("m_soapCountDown"), step.beats) << step.text;
    }
}

TEST_F(CurrencyBars, TheSoapsOwnCountdownEndsOneTickAfterZero) {
    auto& bar = showBar<SoapBarLayer>("Bars/SoapBar");
    int endings = 0;
    bar.countDownFinishedEvent.connect(&bar, [&] { ++endings; });
    // Two pieces, with one second left until the next.
    bar.setSoap(2, 1);
    bar.createCountDownTimer();

    wait(1.5f);
    EXPECT_EQ(textOf("m_soapCountDown"), "00:00");
    EXPECT_EQ(endings, 0);
    // Long enough for several more ticks, to show that the ending is announced once and not on
    // each of them.
    wait(3);
    EXPECT_EQ(endings, 1);
}

// Shows a diamond bar and records each announcement of the shop in order. By default the login
// succeeds with id 7 and brings no diamonds; a test sets another reply before its tap.
class DiamondShop : public CurrencyBars {
protected:
    DiamondShop() {
        auto& events = Controller::GlobalEventAdapter::getInstance();
        events.diamondLayerShownEvent.connect(&listener, [this] { announced.push_back("shown"); });
        events.diamondLayerHiddenEvent.connect(&listener, [this] { announced.push_back("hidden"); });
        showBar<DiamondBarLayer>("Bars/DiamondBar");
        server.reply(ProtocolId::Login, wire(1_u8, 7_u32, 0_u32));
    }

    void openShop() {
        tap(get<DiamondBarLayer>());
        settle();
    }

    // The mask counts too: left behind, it would go on covering the scene without a shop.
    bool isShut() const { return !find<DiamondLayer>() && !find<PopUpMaskLayer>(); }

    void scrollToEnd() {
        const engine::Point middle = Utils::ScreenHelper::getCenterPoint();
        // An upward drag of 400 moves the list towards its last packs; the wait lets it come to
        // rest.
        drag(middle - engine::Point{0, 200}, middle + engine::Point{0, 200});
        wait(2);
    }

    GameServer server;
    std::vector<std::string> announced;
    // Declared after the list its handlers write to, so it is destroyed first.
    Korvlib::EventTarget listener;
};

TEST_F(DiamondShop, LogsInOnceAndCreditsDiamondsBeforeItOpens) {
    server.staySilent(ProtocolId::Login);
    const int before = Data::User::getInstance().getDiamond();
    tap(get<DiamondBarLayer>());
    const auto login = server.waitFor(ProtocolId::Login);
    // A second tap while the login is under way must neither log in again nor announce the shop
    // twice.
    tap(get<DiamondBarLayer>());
    EXPECT_TRUE(isShut());
    EXPECT_THAT(announced, ElementsAre("shown"));

    server.answer(login, wire(1_u8, 7_u32, 20_u32));
    settle();
    EXPECT_EQ(server.requests(ProtocolId::Login).size(), 1u);
    // The 20 diamonds of the login reply are added to what the player had.
    EXPECT_EQ(textOf("m_diamond"), std::to_string(before + 20));
    EXPECT_TRUE(shows(localized("diamond_table_addtion_fmt", 110)));

    tap("m_close");
    EXPECT_TRUE(isShut());
    EXPECT_THAT(announced, ElementsAre("shown", "hidden"));
}

TEST_F(DiamondShop, ATapOrdersAPackAndADragDoesNot) {
    openShop();
    // Empties the record, so that what follows can only come from the drag.
    phone.takeCalls();
    scrollToEnd();
    EXPECT_THAT(phone.takeCalls(), testing::IsEmpty());

    const auto cells = findAll<DiamondTableCell>();
    const auto cell = std::ranges::find(cells, 25, [](auto* pack) { return pack->getData().price; });
    ASSERT_NE(cell, cells.end());
    tap(**cell);
    // The order carries the user id from the login and the price of the pack.
    EXPECT_THAT(phone.takeCalls(), ElementsAre("MobileMMHelper.order(7, 25)"));
    EXPECT_TRUE(isShut());
}

TEST_F(DiamondShop, AfterAPurchaseTheSmallPacksHaveNoBonus) {
    Data::User::getInstance().setPurchased(true);
    openShop();
    // Only packs in view have cells. Of the first four, two have lost their bonus; at the end of
    // the list all four in view have one.
    EXPECT_EQ(findAll<DiamondTableCell>().size(), 4u);
    EXPECT_EQ(findAll("m_additionLabel").size(), 2u);

    scrollToEnd();
    EXPECT_EQ(findAll("m_additionLabel").size(), 4u);
    EXPECT_THAT(texts(), Contains(localized("diamond_table_addtion2_fmt", 25)));
}

TEST_F(DiamondShop, ATouchThatLeavesTheBarOpensNothing) {
    // Pressed on the bar but released elsewhere, so it is no tap.
    drag(get<DiamondBarLayer>().worldBounds().center(), Utils::ScreenHelper::getCenterPoint());
    EXPECT_THAT(announced, testing::IsEmpty());
}

TEST_F(DiamondShop, StaysShutWithoutAnIdAndCanBeTriedAgain) {
    // One connection that breaks off, and one login that succeeds but gives the id 0.
    const std::function<void()> troubles[] = {[&] { server.hangUpOn(ProtocolId::Login); },
                                              [&] { server.reply(ProtocolId::Login, wire(1_u8, 0_u32, 0_u32)); }};
    for (const auto& arrangeTrouble : troubles) {
        announced.clear();
        arrangeTrouble();
        openShop();
        EXPECT_TRUE(isShut());
        EXPECT_TRUE(waitUntil([&] { return shows(localized("tip_request_failed")); }));
        EXPECT_THAT(announced, ElementsAre("shown", "hidden"));
        // Lets the message go before the next round, which would otherwise find the old one.
        wait(3);
    }

    server.serveAsUsual(ProtocolId::Login);
    openShop();
    EXPECT_TRUE(find<DiamondLayer>());
}

TEST_F(DiamondShop, HoldsAStageOnlyWhileItIsOpen) {
    auto& stage = dev::startStage(*this, {0, 2});
    server.hangUpOn(ProtocolId::Login);
    openShop();
    // The stage goes on even though the shop never opened, since the failure announces hidden as
    // well.
    EXPECT_THAT(announced, ElementsAre("shown", "hidden"));
    EXPECT_TRUE(stage.getGame().isRunning());

    server.serveAsUsual(ProtocolId::Login);
    openShop();
    EXPECT_FALSE(stage.getGame().isRunning());
    const auto& drawn = scene().children();
    // The last two children are read below, so there must be at least two.
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_TRUE(dynamic_cast<PopUpMaskLayer*>(drawn.end()[-2].get())) << "the mask covers the HUD";
    EXPECT_TRUE(dynamic_cast<DiamondLayer*>(drawn.back().get())) << "the shop is in front of it";
    tap("m_close");
    EXPECT_TRUE(stage.getGame().isRunning());
}

TEST_F(DiamondShop, ClosesWhenItsSceneIsLeft) {
    struct OtherScene : Controller::SceneBase {
        std::string_view getName() const override { return "OtherScene"; }
        // Nothing to build, so the scene reports itself ready at once.
        void initUI() override { raiseInitUIDoneEvent(); }
    };
    openShop();
    open(engine::make<OtherScene>());
    EXPECT_THAT(announced, ElementsAre("shown", "hidden"));

    // Back in the first scene, the shop must not have been kept there for the return.
    Controller::SceneManager::sharedSceneManager().popScene();
    settle();
    EXPECT_TRUE(isShut());
}

} // namespace
