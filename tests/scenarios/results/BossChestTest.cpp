/*
 * Checks the boss's chest: how its coins are swept up, how long they stay, when the guide appears
 * and how the balance follows. Times are measured from the moment the layer is shown, and the two
 * constants mark the chest's opening and the landing of its coins. The last test runs the whole
 * chain from a picked coin to the end event, with a server that does not answer.
 */
#include "engine/armature/Armature.h"
#include "rules/scoring/GameData.h"
#include "screens/stage/result/BossDisposalLayer.h"
#include "screens/stage/result/CoinSprite.h"
#include "screens/stage/result/StageBalanceChestLayer.h"
#include "screens/stage/result/StageBalanceLayer.h"
#include "support_game/Scenario.h"

#include <algorithm>

using namespace UI;
using namespace test;
using namespace dev::literals;
using Data::_coin_type_;

namespace {

constexpr float kUntilOpen = 1.8f;
// 1.8 + 0.9, so 2.7 seconds after the layer is shown.
constexpr float kUntilLanded = kUntilOpen + 0.9f;

class BossChest : public Scenario {
protected:
    BossChest() { launchEmpty(); }

    bool showsGuide() const {
        return std::ranges::any_of(findAll<engine::Armature>(), [](auto* a) { return a->armatureName() == "guide"; });
    }
};

TEST_F(BossChest, ASwipeGathersEachCoinOnce) {
    // The counts are small, medium and large, in that order.
    auto& chest = show(StageBalanceChestLayer::create({25, 3, 2}));
    std::map<_coin_type_, int> picked;
    chest.coinPickedEvent.connect(&chest, [&](_coin_type_ type) { ++picked[type]; });
    wait(kUntilLanded);
    EXPECT_TRUE(showsGuide());

    down({1, 1});
    EXPECT_FALSE(showsGuide());
    // The second pass goes over the same coins again and must add nothing to the counts. The
    // finger stays down throughout, so this is a single swipe.
    for (int pass = 0; pass < 2; ++pass) {
        for (const CoinSprite* coin : findAll<CoinSprite>())
            move(coin->getWorldPoint());
    }
    up({1, 1});
    EXPECT_EQ(picked, (std::map<_coin_type_, int>{
                          {_coin_type_::Small, 25}, {_coin_type_::Medium, 3}, {_coin_type_::Large, 2}}));
    const Data::_coin_numbers_& counted = chest.getPickedCoins();
    EXPECT_EQ(counted.small, 25);
    EXPECT_EQ(counted.medium, 3);
    EXPECT_EQ(counted.large, 2);
    wait(0.8f);
    EXPECT_FALSE(find<CoinSprite>());
}

TEST_F(BossChest, CoinsLeftAloneVanishAndTheGuideShowsOnlyOnce) {
    show(StageBalanceChestLayer::create({}));
    wait(kUntilLanded);
    EXPECT_TRUE(showsGuide());
    wait(3);
    EXPECT_FALSE(showsGuide());

    show(StageBalanceChestLayer::create({1, 1, 1}));
    // At 4.4 seconds the three coins are still there, and at 4.9 they are gone. The guide was used
    // up by the first chest and stays away.
    wait(kUntilOpen + 2.6f);
    EXPECT_FALSE(showsGuide());
    EXPECT_EQ(findAll<CoinSprite>().size(), 3u);
    wait(0.5f);
    EXPECT_FALSE(find<CoinSprite>());
}

TEST_F(BossChest, ACoinTurnsUprightInFlightAndIsGoneAfterTenSecondsWhateverItsBlink) {
    show(StageBalanceChestLayer::create({1, 0, 0}));
    ASSERT_TRUE(waitUntil([&] { return find<CoinSprite>(); }));
    // Holds the coin beyond its removal from the scene, so its parent can still be asked for at
    // the end.
    const engine::Ref<CoinSprite> coin = find<CoinSprite>();
    auto& armature = dynamic_cast<engine::Armature&>(*coin->children().front());
    ASSERT_EQ(armature.armatureName(), "bossgold");
    armature.setRotation(45);
    wait(0.65f);
    EXPECT_EQ(armature.rotation(), 0);

    // A coin whose blink never ends leaves all the same.
    wait(1.5f);
    armature.stopAllActions();
    // The waits add up to 0.65 + 1.5 + 7.7 = 9.85 seconds, when the coin must still be there. The
    // next 0.2 make 10.05, just past its ten.
    wait(7.7f);
    EXPECT_TRUE(coin->parent());
    wait(0.2f);
    EXPECT_FALSE(coin->parent());
}

TEST_F(BossChest, TheBalanceCountsPickedCoinsAndEndsWithoutTheServersAnswer) {
    GameServer server;
    server.staySilent();
    // Declared before the layer that is given its address, and alive until the test ends.
    Data::GameData game;
    auto& disposal = show(BossDisposalLayer::create({0, 0, 1}));
    disposal.bindGameData(&game);
    disposal.setCurrentStage(6);
    int endings = 0;
    disposal.endEvent.connect(&disposal, [&] { ++endings; });

    wait(kUntilLanded);
    tap(get<CoinSprite>().getWorldPoint());
    ASSERT_TRUE(waitUntil([&] { return find<StageBalanceLayer>(); }));
    EXPECT_EQ(textOf("m_score"), "100");
    EXPECT_EQ(textOf("m_coin"), "1");
    // The last byte is the stage set above, 6. The message is sent, but no reply will follow.
    EXPECT_EQ(server.waitFor(ProtocolId::StagePassData).payload, wire(0_u32, 6_u8));

    wait(1.8f);
    // After the balance has come up, the end falls between 1.8 and 2.2 seconds, without an answer
    // and exactly once.
    EXPECT_EQ(endings, 0);
    wait(0.4f);
    EXPECT_EQ(endings, 1);
}

} // namespace
