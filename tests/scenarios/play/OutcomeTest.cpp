/*
 * Plays stages to their end and checks what the result screen shows, what is saved and which scene
 * comes next. The fixture reads scores and unlocked stages from the saved user data, so a result
 * can be compared with what the finished game held, even after a relaunch. A second group damages
 * the resource files before the loading scene is pushed and counts the errors logged. Many waits
 * are timed around the one second for which the loading scene stays.
 */
#include "engine/io/Files.h"
#include "engine/text/LabelBase.h"
#include "platform/audio/AudioResourceHelper.h"
#include "player/UserDataHelper.h"
#include "scenarios/play/Play.h"
#include "screens/menu/rounds/RoundChooserScene.h"
#include "screens/stage/overlays/FogLayer.h"
#include "screens/stage/result/EndlessRankScene.h"
#include "screens/stage/scene/GameLoadingScene.h"
#include "support_game/DamagedAssets.h"

#include <mutex>
#include <set>
#include <string>
#include <vector>

using namespace Controller;
using Data::StageInfo;

namespace {

class Outcome : public test::Play {
protected:
    static Utils::UserDataHelper& saved() { return Utils::UserDataHelper::getInstance(); }
    static StageInfo unlocked() { return {saved().getMaxRoundUnlocked(), saved().getMaxStageUnlocked()}; }

    // Fits games on stage {0, 2} with no earlier progress: it reads the score saved for that stage
    // and expects the unlocked stage to be still the default one. The score is saved even though
    // the game is lost.
    void expectLoss() {
        ASSERT_TRUE(waitForResult());
        EXPECT_TRUE(shows("闯关失败"));
        EXPECT_FALSE(find("m_nextButton"));
        EXPECT_FALSE(game().isRunning());
        EXPECT_EQ(unlocked(), StageInfo());
        EXPECT_EQ(saved().getStageScore(0, 2), game().getGameData().getScore());
    }

    void followButton(std::string_view button) {
        // The reference keeps the old scene alive. Without it the new scene could be allocated at
        // the same address, and the comparison below would never see a change.
        const engine::Ref<SceneBase> finished = &scene();
        const std::size_t depth = SceneManager::sharedSceneManager().sceneCount();
        tap(button);
        ASSERT_TRUE(waitUntil([&] { return &scene() != finished; }));
        frames();
        // An equal depth shows that the scene was replaced. A push would leave the finished game
        // underneath and add one.
        EXPECT_EQ(SceneManager::sharedSceneManager().sceneCount(), depth);
    }
};

TEST_F(Outcome, TheLoadingSceneGivesItsPlaceToTheGameAfterASecond) {
    SceneManager::sharedSceneManager().pushScene(GameLoadingScene::create({kPlainStage, {}}));
    // The checks fall at 0.9 and 1.1 seconds, on either side of the change of scene. The fog is
    // then looked for at 2.4 seconds, when the game must be running.
    wait(0.9f);
    EXPECT_TRUE(isAt<GameLoadingScene>());
    wait(0.2f);
    EXPECT_EQ(stage(), kPlainStage);
    EXPECT_EQ(SceneManager::sharedSceneManager().sceneCount(), 2u);
    // Rounds and stages count from zero in the code and from one on screen, so {0, 2} reads "1 -
    // 3".
    EXPECT_TRUE(shows("1 - 3"));
    EXPECT_FALSE(game().isRunning());

    wait(1.3f);
    EXPECT_FALSE(find<UI::FogLayer>());
    EXPECT_TRUE(game().isRunning());
}

// The stage's sounds are loaded while the loading scene is shown, so that the stage's own first frame need not decode
// them: the stage, as it is built, resolves none of their files.
TEST_F(Outcome, TheLoadingSceneLoadsTheStagesSoundsAhead) {
    SceneManager::sharedSceneManager().pushScene(GameLoadingScene::create({kPlainStage, {}}));
    wait(0.9f);
    ASSERT_TRUE(isAt<GameLoadingScene>());
    std::set<std::string, std::less<>> sounds;
    for (const AUDIO_ID effect : GameScene::preloadedEffects())
        sounds.insert(AudioResourceHelper::sharedInstance().getAudioFileName(effect));
    std::mutex mutex; // Pictures are resolved on the threads that decode them.
    std::vector<std::string> resolved;
    // Set after 0.9 seconds of loading, so it records just the span in which the stage is built.
    // Files resolved earlier by the loading scene are meant to go unseen.
    engine::files::setAssetObserver([&](std::string_view path) {
        const std::lock_guard lock(mutex);
        if (sounds.contains(path))
            resolved.emplace_back(path);
    });
    wait(0.2f);
    // The observer refers to the local mutex, set and vector, so it has to be taken away before
    // they go out of scope.
    engine::files::setAssetObserver({});
    EXPECT_EQ(stage(), kPlainStage);
    EXPECT_THAT(resolved, testing::IsEmpty());
}

// A resource group that lacks what the stage needs, or lists a file that is not there, is named in one line, whether
// the stage that follows the loading scene is refused for it or the player leaves the loading scene before it. The
// names of absent files are written as the sweep writes them, so that no install holds them.
struct GroupDamage {
    // Names the case in the test's own name and in failure messages, so it must be unique and hold
    // nothing but letters, digits or underscores.
    const char* name;
    const char* file;
    // Has to occur in the file exactly as written here, since it is what the replacement is put in
    // place of.
    const char* text;
    const char* replacement;
    // A fragment of the expected error, not always the whole: several entries stop before the
    // closing bracket.
    const char* line;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GroupDamage. Without it a failure would print the raw bytes of the struct.
void PrintTo(const GroupDamage& damage, std::ostream* out) {
    *out << damage.name;
}

constexpr const char* kCommon = "conf/Stage/resource/common.conf";
constexpr const char* kPirate = "conf/Stage/resource/pirate.conf";

// The file named in the error need not be the one edited. FiguresEmptied empties a list in the
// resource group, but the error names the placements file, whose "pirate_flag" has lost its
// armature. The index in a line is the position in the edited list: "pirate.conf" is the second
// entry, hence elements[1].
const GroupDamage kGroupDamages[]{
    {"ShapesEmptied", kCommon, R"(["customers.plist", "hud.plist"])", "[]",
     "conf/Stage/resource/common.conf is missing or damaged (no shapes file of it gives the body"},
    {"ShapesANumber", kCommon, R"(["customers.plist", "hud.plist"])", "1",
     "conf/Stage/resource/common.conf is missing or damaged (pes.elements is not a list"},
    {"ShapesNotInstalled", kCommon, "customers.plist", "missing_customers.plist",
     "conf/Stage/shapes/missing_customers.plist is missing or damaged (it cannot be read; named in "
     "conf/Stage/resource/common.conf, pes.elements[0])"},
    {"PlacementsEmptied", kPirate, R"(["light_switch.conf", "pirate.conf"])", "[]",
     "conf/Stage/resource/pirate.conf is missing or damaged (it lists no placements file"},
    {"PlacementsANumber", kPirate, R"(["light_switch.conf", "pirate.conf"])", "1",
     "conf/Stage/resource/pirate.conf is missing or damaged (armature_config.elements is not a list"},
    {"PlacementsNotInstalled", kPirate, R"("pirate.conf"])", R"("missing_pirate.conf"])",
     "conf/Stage/animation/missing_pirate.conf is missing or damaged (cannot be read; named in "
     "conf/Stage/resource/pirate.conf, armature_config.elements[1]); its placements are left out"},
    {"FiguresEmptied", kPirate, R"(["steam", "pirate"])", "[]",
     "conf/Stage/animation/pirate.conf is missing or damaged (it places \"pirate_flag\", which no armature holds; "
     "named "
     "in conf/Stage/resource/pirate.conf, armature_config.elements[1]); its placements are left out"},
    {"FiguresANumber", kPirate, R"(["steam", "pirate"])", "1",
     "conf/Stage/resource/pirate.conf is missing or damaged (armature.elements is not a list"},
};

// Outcome already brings the GoogleTest base class, so just the parameter interface is added.
// TestWithParam would bring that base in a second time.
class DamagedGroups : public Outcome, public testing::WithParamInterface<GroupDamage> {};

TEST_P(DamagedGroups, AreNamedOnceWithoutTheStage) {
    const GroupDamage& damage = GetParam();
    test::replaceInAsset(damage.file, damage.text, damage.replacement);
    // Announced before the loading scene is pushed, because the damage may be reported as soon as
    // that scene starts to load.
    test::expectError(damage.line);
    SceneManager::sharedSceneManager().pushScene(GameLoadingScene::create({kPlainStage, {}}));
    wait(0.5f);
    ASSERT_TRUE(isAt<GameLoadingScene>());
    // Half a second in, the loading scene has not yet given way to the stage. The 1.5 seconds that
    // follow run past the moment when it would have, so a late second report would still be
    // counted.
    SceneManager::sharedSceneManager().popScene();
    wait(1.5f);
    EXPECT_FALSE(find<GameLoadingScene>());
    EXPECT_EQ(test::errorsLogged().size(), 1u) << testing::PrintToString(test::errorsLogged());
}

TEST_P(DamagedGroups, AreNamedOnceWithTheStage) {
    const GroupDamage& damage = GetParam();
    test::replaceInAsset(damage.file, damage.text, damage.replacement);
    test::expectError(damage.line);
    SceneManager::sharedSceneManager().pushScene(GameLoadingScene::create({kPlainStage, {}}));
    // Runs past the change at one second, so both the loading scene and the stage have had their
    // chance to report the same damage. The loading scene must be gone even if the stage was
    // refused.
    wait(2.5f);
    EXPECT_FALSE(find<GameLoadingScene>());
    EXPECT_EQ(test::errorsLogged().size(), 1u) << testing::PrintToString(test::errorsLogged());
}

INSTANTIATE_TEST_SUITE_P(EachPart, DamagedGroups, testing::ValuesIn(kGroupDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Outcome, AWinShowsItsScoreAndOutlastsTheProgram) {
    start(kPlainStage, {kMan, kMan, kWoman, _customer_type::Trouble});
    win();
    // Copied because the game is gone after quit(), while the saved score is compared after the
    // relaunch.
    const int score = game().getGameData().getScore();
    EXPECT_GT(score, 0);
    for (const auto* label : findAll<engine::TextHolder>("m_score"))
        EXPECT_EQ(label->string(), std::to_string(score));

    quit();
    launchEmpty();
    EXPECT_EQ(saved().getStageScore(0, 2), score);
    EXPECT_EQ(unlocked(), StageInfo(0, 3));
}

TEST_F(Outcome, ACustomerWhoIsLeftToExplodeLosesTheGameButNotItsScore) {
    start(kPlainStage, {kMan, kWoman});
    // The man gives the game a score above zero, and the woman, never served, then loses it.
    serve(_game_gender::Man);
    expectLoss();
    EXPECT_GT(saved().getStageScore(0, 2), 0);
}

TEST_F(Outcome, ATroubleMakerWhoReachesAPoolLosesTheGame) {
    start(kPlainStage, {_customer_type::Trouble});
    expectLoss();
    EXPECT_EQ(game().getGameData().getHeart(), 0);
}

TEST_F(Outcome, TheWrongPoolLosesTheGameOnceItsBathersHaveFled) {
    start(kPlainStage, {kMan, kWoman, kWoman});
    dev::dragToPool(*this, dev::waitForCustomer(*this), _game_gender::Woman);
    ASSERT_TRUE(waitUntil([this] { return !game().isRunning(); }, 3));

    // Leaving the menu lets the flight go on, but not the game.
    tap("m_pause");
    // Eight seconds under the menu and a resume must neither restart the lost game nor have
    // brought up the result, which is awaited afterwards by expectLoss.
    wait(8);
    tap("m_btnResume");
    EXPECT_FALSE(game().isRunning());
    EXPECT_FALSE(find<UI::GameResultLayer>());
    expectLoss();
}

TEST_F(Outcome, RestartNextAndBackEachReplaceTheScene) {
    // start() writes waves for its own stage alone. The stage behind the next button needs its
    // script before the button is followed.
    script({2, 1}, {kWoman});
    start({2, 0}, {kMan});
    win();
    followButton("m_restartButton");
    EXPECT_EQ(stage(), StageInfo(2, 0));
    EXPECT_EQ(textOf("m_score"), "0");

    // The restarted scene was opened by the game's own button and not by start(), so its opening
    // has to be skipped before customers can be served.
    dev::skipOpening(*this);
    win();
    followButton("m_nextButton");
    EXPECT_EQ(stage(), StageInfo(2, 1));

    dev::skipOpening(*this);
    win();
    followButton("m_backButton");
    EXPECT_TRUE(isAt<RoundChooserScene>());
    EXPECT_EQ(unlocked(), StageInfo(2, 2));
}

TEST_F(Outcome, ABeatenBossLeadsToTheNextRound) {
    script({1, 0}, {kMan});
    start({0, 3}, {kMan});
    win();
    // Stage 3 is the boss that closes a round, so {0, 3} unlocks {1, 0} and not the endless stage
    // {0, 4}.
    EXPECT_EQ(unlocked(), StageInfo(1, 0));
    followButton("m_nextButton");
    EXPECT_EQ(stage(), StageInfo(1, 0));
    dev::skipOpening(*this);
    win();
}

TEST_F(Outcome, TheLastBossUnlocksItsEndlessStageAndOffersNoNext) {
    start({11, 3}, {kMan});
    win();
    EXPECT_FALSE(find("m_nextButton"));
    // After the last round there is no {12, 0}. The endless stage is unlocked instead, yet the
    // result has no button that leads to it.
    EXPECT_EQ(unlocked(), StageInfo(11, 4));
}

TEST_F(Outcome, ALostEndlessStageGoesToItsBoard) {
    // Started without a script, so no waves are written for it here. Serving stops at the first
    // points, and the game is then left to be lost.
    dev::startStage(*this, {0, 4});
    dev::serveUntil(*this, [this] { return game().getGameData().getScore() > 0; });
    ASSERT_TRUE(waitForScene<EndlessRankScene>(30));
    EXPECT_GT(saved().getStageScore(0, 4), 0);
    EXPECT_EQ(textOf("m_score0"), std::to_string(saved().getStageScore(0, 4)));
}

} // namespace
