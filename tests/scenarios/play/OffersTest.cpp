#include "rules/stages/BossStage.h"
#include "scenarios/play/Play.h"
#include "screens/stage/overlays/MessageLayer.h"
#include "screens/stage/result/BossDisposalLayer.h"
#include "ui/popups/PopUpLayers.h"

using namespace UI;

namespace {

// What a game can show, though nothing in its flow asks for it.
class Offers : public test::Play, public Korvlib::EventTarget {};

TEST_F(Offers, AResurgenceIsOfferedOnceAndItsAnswerPassedOn) {
    start(kPlainStage, {kMan});
    auto& messages = get<MessageLayer>();
    int accepted = 0;
    messages.resurgenceYesEvent.connect(this, [&accepted] { ++accepted; });

    messages.showResurgence({Data::_cost_type::Free, 2});
    messages.showResurgence({Data::_cost_type::Coin, 500});
    frames();
    EXPECT_TRUE(shows("免费复活2次"));
    tap("m_btnYes");
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(find<ConfirmLayer>());
}

TEST_F(Offers, GameOverEndsOnce) {
    start(kPlainStage, {kMan});
    int ends = 0;
    get<MessageLayer>().showGameOverLayer().connect(this, [&ends] { ++ends; });
    wait(6);
    EXPECT_EQ(ends, 1);
}

TEST_F(Offers, ABossChestEndsTheStage) {
    start({0, 3}, {kMan});
    get<Controller::GameScene>().onBossDead(&dynamic_cast<Model::BossStage&>(game().getCurrentStage()));
    EXPECT_TRUE(find<BossDisposalLayer>());
    ASSERT_TRUE(waitForResult());
    EXPECT_TRUE(shows("过关啦"));
}

} // namespace
