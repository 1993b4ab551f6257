/*
 * Drives prompts and endings by calling the scene or its message layer directly, instead of
 * playing up to the moment when they would appear. Each test starts a scripted stage, makes the
 * call, then checks the text on screen, the events fired or the messages that reach the test
 * server. The fixture is also an event target, so lambdas can be connected with the test itself as
 * the listener.
 */
#include "dev/game/Shops.h"
#include "online/clients/TaskClients.h"
#include "rules/stages/BossStage.h"
#include "scenarios/play/Play.h"
#include "screens/shop/markets/MarketScenes.h"
#include "screens/stage/layers/StageLayer.h"
#include "screens/stage/overlays/MessageLayer.h"
#include "screens/stage/result/BossDisposalLayer.h"
#include "ui/popups/PopUpLayers.h"

using namespace UI;

namespace {

// What a game can show, though nothing in its flow asks for it.
class Offers : public test::Play, public Korvlib::EventTarget {
protected:
    // Built after the Play base, whose constructor has already launched the program, and destroyed
    // before it.
    test::GameServer server;
};

TEST_F(Offers, AResurgenceIsOfferedOnceAndItsAnswerPassedOn) {
    start(kPlainStage, {kMan});
    auto& messages = get<MessageLayer>();
    int accepted = 0;
    messages.resurgenceYesEvent.connect(this, [&accepted] { ++accepted; });

    messages.showResurgence({Data::_cost_type::Free, 2});
    // The second offer arrives while the first is open. The text checked belongs to the first, and
    // after one tap no dialog may be left, so the second is neither stacked nor queued.
    messages.showResurgence({Data::_cost_type::Coin, 500});
    frames();
    EXPECT_TRUE(shows("免费复活2次"));
    tap("m_btnYes");
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(find<ConfirmLayer>());
}

TEST_F(Offers, AResurgenceThatWentThroughResumesTheGameAndAnyOtherAnswerOffersItAgain) {
    using enum Data::_ResurgenceResult;
    const struct {
        Data::_ResurgenceResult result;
        bool resumed;
        bool timedOut;
    } cases[] = {{Success, true, false}, {Refused, false, false}, {Failed, false, true}};
    for (const auto& answer : cases) {
        SCOPED_TRACE(static_cast<int>(answer.result));
        start(kPlainStage, {kMan});
        auto& scene = get<Controller::GameScene>();
        // Puts the game in the state of a loss, so that a successful answer has a pause to lift
        // and the other two have one to keep.
        scene.pauseGame(Controller::GameScene::PauseReason::Failure);
        scene.onResurgence(answer.result);
        frames();
        EXPECT_EQ(game().isRunning(), answer.resumed);
        EXPECT_EQ(scene.getCurrentStageLayer()->isGamePaused(), !answer.resumed);
        EXPECT_EQ(find<ConfirmLayer>() != nullptr, !answer.resumed);
        EXPECT_EQ(shows("连接超时"), answer.timedOut);
        quit();
        launchEmpty();
    }
}

TEST_F(Offers, AMarketShortcutOpensTheMarketAndLeavesTheOfferBehind) {
    dev::becomeShopper();
    start(kPlainStage, {kMan});
    auto& messages = get<MessageLayer>();
    get<Controller::GameScene>().startCoinMarket();
    EXPECT_TRUE(waitForScene<Controller::CoinMarketScene>());
    EXPECT_TRUE(std::ranges::any_of(messages.children(), [](const engine::Ref<engine::Node>& child) {
        return dynamic_cast<ConfirmLayer*>(child.get()) != nullptr;
    }));
}

TEST_F(Offers, TheRetryPromptSendsTheMissionCountersWhicheverIsPicked) {
    dev::becomeShopper();
    start(kPlainStage, {kMan});
    // Counts across both passes: the first waits for message 1 and the second for message 2, so
    // the answer to one button cannot pass for the other's.
    std::size_t sent = 0;
    for (const char* button : {"m_btnYes", "m_btnNo"}) {
        SCOPED_TRACE(button);
        get<Controller::GameScene>().retryShowGameOverLayer();
        frames();
        EXPECT_TRUE(shows("网络开小差了"));
        Model::MissionManager::sharedMissionManager().useBarItem(_item_id::HappyCandy);
        tap(button);
        EXPECT_FALSE(find<ConfirmLayer>());
        server.waitFor(WebSocketNS::ProtocolId::Mission, ++sent);
    }
}

TEST_F(Offers, GameOverEndsOnce) {
    start(kPlainStage, {kMan});
    int ends = 0;
    get<MessageLayer>().showGameOverLayer().connect(this, [&ends] { ++ends; });
    // Waits well past the first end, so that a repeated one would be counted too.
    wait(6);
    EXPECT_EQ(ends, 1);
}

TEST_F(Offers, ABossChestEndsTheStage) {
    start({0, 3}, {kMan});
    // Reports the boss dead without serving anyone. The cast to a reference throws if stage {0, 3}
    // is not a boss stage.
    get<Controller::GameScene>().onBossDead(&dynamic_cast<Model::BossStage&>(game().getCurrentStage()));
    EXPECT_TRUE(find<BossDisposalLayer>());
    ASSERT_TRUE(waitForResult());
    EXPECT_TRUE(shows("过关啦"));
}

} // namespace
