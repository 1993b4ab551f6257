/*
 * Plays the round and stage choosers: a first tap brings a card to the centre, a second opens it,
 * and a stage button leads on to another scene. Progress is stored through saved() before a
 * chooser is opened, because it decides which card starts in the centre and what is locked. The
 * Chooser helpers speak in card and section tags, and let the row come to rest between taps.
 */
#include "engine/controls/Button.h"
#include "engine/render/TextureCache.h"
#include "korvlib/text/StringHelper.h"
#include "player/UserDataHelper.h"
#include "screens/menu/rounds/RoundChooserLayer.h"
#include "screens/menu/rounds/RoundChooserScene.h"
#include "screens/menu/rounds/RoundThumbSprite.h"
#include "screens/menu/rounds/StageChooserLayer.h"
#include "screens/menu/title/MainScene.h"
#include "screens/stage/result/EndlessRankScene.h"
#include "screens/stage/scene/GameLoadingScene.h"
#include "support/Ticks.h"
#include "support_game/Scenario.h"
#include "ui/tables/CoverView.h"
#include "ui/widgets/BannerSprite.h"

namespace {

using namespace Controller;
using namespace engine;
using namespace testing;
using UI::RoundChooserLayer;

Utils::UserDataHelper& saved() {
    return Utils::UserDataHelper::getInstance();
}

class Chooser : public test::Scenario {
protected:
    Chooser() { launchEmpty(); }

    // The tag must belong to a card now in the scene, since the search result is dereferenced
    // without comparing it with the end.
    UI::RoundThumbSprite& card(int tag) const {
        const auto cards = findAll<UI::RoundThumbSprite>();
        return **std::ranges::find(cards, tag, &Node::tag);
    }

    void tapCard(int tag) {
        tap(card(tag));
        settle();
    }

    // The row knows its centred card by index; turning that into a tag lets tests compare it with
    // the tags they tap.
    int centredCard() const {
        const auto& row = get<UI::CoverView>();
        return row.getCardTag(row.getCurCardIndex());
    }

    // Locked stages have buttons too, so only the enabled ones are collected, in the order in
    // which they are found.
    std::vector<int> openStages() const {
        std::vector<int> sections;
        for (const Button* button : findAll<Button>("onChooseStage")) {
            if (button->isEnabled())
                sections.push_back(button->tag());
        }
        return sections;
    }

    // Looks the button up by tag whether or not it is enabled, which lets a test tap a locked
    // stage.
    void tapStage(int section) { tap(*get("m_labelButtons").childByTag(section)); }
};

TEST_F(Chooser, ALockedRoundComesToTheCentreAndThenRefuses) {
    open(RoundChooserScene::create());
    EXPECT_EQ(centredCard(), 0);
    // Without progress only round 0 is open, which leaves 11 of the 12 rounds locked.
    EXPECT_THAT(findAll("mSpriteLock"), SizeIs(11));
    EXPECT_FALSE(find("mLabelScore"));

    tapCard(1);
    EXPECT_EQ(centredCard(), 1);
    EXPECT_FALSE(shows(localized("round_unlocked")));
    tapCard(1);
    EXPECT_TRUE(shows(localized("round_unlocked")));
    EXPECT_FALSE(find<UI::StageChooserLayer>());
}

TEST_F(Chooser, ADragMovesTheRowAndChoosesNothing) {
    open(RoundChooserScene::create());
    const Point centre = card(0).worldBounds().center();
    // A drag of 30 is too short to change the card, yet must not count as a tap on the centred one
    // either.
    drag(centre, centre - Point{30, 0});
    settle();
    ASSERT_FALSE(find<UI::StageChooserLayer>());
    EXPECT_EQ(centredCard(), 0);

    drag(centre, centre - Point{400, 0});
    settle();
    EXPECT_EQ(centredCard(), 1);
}

TEST_F(Chooser, ProgressOpensRoundsAndStages) {
    // Both numbers count from zero: rounds 0 to 2 are open, so 12 - 3 = 9 locks remain, and round
    // 2 offers stages 0 and 1.
    saved().setMaxStageUnlocked(2, 1);
    saved().setStageScore(1, 0, 1200);
    saved().setStageScore(1, 4, 34);
    open(RoundChooserScene::create());
    EXPECT_EQ(centredCard(), 2);
    EXPECT_THAT(findAll("mSpriteLock"), SizeIs(9));
    // The label adds up the stage scores of round 1: 1200 + 34 = 1234.
    EXPECT_EQ(textOf("mLabelScore"), "1234");

    tapCard(2);
    EXPECT_THAT(openStages(), ElementsAre(0, 1));
    // Stage 2 is still locked, so the tap must leave the chooser in place.
    tapStage(2);
    settle();
    ASSERT_TRUE(isAt<RoundChooserScene>());

    tap("m_btnBack");
    tapCard(1);
    tapCard(1);
    // Round 1 lies before the furthest round, so all five of its stages are open.
    EXPECT_THAT(openStages(), ElementsAre(0, 1, 2, 3, 4));
}

TEST_F(Chooser, AStageIsPushedAndTheEndlessBoardReplacesTheChooser) {
    saved().setMaxStageUnlocked(0, 4);
    const SceneManager& scenes = SceneManager::sharedSceneManager();
    open(RoundChooserScene::create());
    const std::size_t depth = scenes.sceneCount();
    tapCard(0);
    tapStage(4);
    ASSERT_TRUE(waitForScene<EndlessRankScene>());
    // An unchanged count shows that the ranking scene took the chooser's place instead of being
    // put on top of it.
    EXPECT_EQ(scenes.sceneCount(), depth);

    open(RoundChooserScene::create());
    tapCard(0);
    tapStage(1);
    ASSERT_TRUE(waitUntil([this] { return isAt<GameLoadingScene>(); }));
    // The second chooser adds one scene to the earlier depth, and the loading scene pushed over it
    // adds another.
    EXPECT_EQ(scenes.sceneCount(), depth + 2);
}

TEST_F(Chooser, TheBackKeyLeadsFromAPresetRoundToTheCardsAndOnToTheMenu) {
    saved().setMaxStageUnlocked(3, 0);
    auto* chooser = RoundChooserScene::create();
    // The round is set before the scene opens, so the chooser starts among that round's stages and
    // not at the cards.
    chooser->setStage(1);
    open(chooser);
    EXPECT_EQ(get<Sprite>("mBgSprite").texture(), TextureCache::shared().find("img/GameScene/chinese/background.png"));

    back();
    settle();
    ASSERT_TRUE(isAt<RoundChooserScene>());
    // Leaving the preset round 1 centres the furthest open round, 3. A round opened by tapping its
    // card, as below, is centred again instead.
    EXPECT_EQ(centredCard(), 3);

    tapCard(2);
    tapCard(2);
    back();
    settle();
    EXPECT_EQ(centredCard(), 2);

    back();
    EXPECT_TRUE(waitForScene<MainScene>());
}

TEST_F(Chooser, ABannerHasAPictureWithoutAServer) {
    open(RoundChooserScene::create());
    EXPECT_THAT(findAll<UI::BannerSprite>(), AllOf(SizeIs(2), Each(Property(&Sprite::texture, NotNull()))));
    tapCard(RoundChooserLayer::kFirstBannerTag);
    // The first tap only centres the banner. Emptying the list here means that the check below
    // sees calls from the second tap alone.
    phone.takeCalls();
    tapCard(RoundChooserLayer::kFirstBannerTag);
    EXPECT_THAT(phone.takeCalls(), IsEmpty());

    tap("mBtnback");
    EXPECT_TRUE(waitForScene<MainScene>());
}

TEST_F(Chooser, ABannerShowsTheServersPictureAndOpensItsLink) {
    test::GameServer server;
    saved().setMaxStageUnlocked(11, 0);
    open(RoundChooserScene::create());
    const Sprite& banner = *dynamic_cast<Sprite*>(card(RoundChooserLayer::kLastBannerTag).childByTag(100));
    // This is the picture a banner wears until the server's arrives, so a different texture proves
    // the download.
    const Texture* standIn = TextureCache::shared().find("image/big_bar_map/AD2.png");
    ASSERT_TRUE(standIn);
    EXPECT_TRUE(test::tickUntil([&] { return banner.texture() != standIn; }));
    EXPECT_EQ(banner.contentSize(), standIn->size());

    tapCard(RoundChooserLayer::kLastBannerTag);
    tapCard(RoundChooserLayer::kLastBannerTag);
    EXPECT_THAT(phone.takeCalls(),
                Contains(HasSubstr(fmt::format("http://127.0.0.1:{}/?ac=ad_redirect&link=end", server.port()))));
}

} // namespace
