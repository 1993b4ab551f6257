/*
 * Runs three mini games on wave files written by the tests and listens to what they raise. A game
 * reads its file in loadConfig and is started; time then moves with updateMS, and pause, resume
 * and restart are tried between the steps. The later tests stop at loading or parsing: they check
 * which files are refused with an exception, and what its message says.
 */
#include "GameTest.h"
#include "engine/core/MissingAsset.h"
#include "engine/io/Files.h"
#include "korvlib/config/ConfigManager.h"
#include "rules/minigames/FlowerValleyGame.h"
#include "rules/minigames/GaugeGames.h"
#include "support/Sandbox.h"

namespace test {

namespace {

template <class Game>
void load(Game& game, std::string_view file, std::string_view content) {
    // The scratch assets have to be in place before the file is written, and the file before
    // loadConfig reads it.
    useScratchAssets();
    engine::files::checkAgainstList(false);
    writeFile(file, content);
    game.loadConfig();
    game.start();
}

} // namespace

TEST(FlowerValley, FlowersOpenOneAStepAfterTheirDelaysAndSuccessesMakeARate) {
    Model::FlowerValleyGame game;
    // The text "bad" is skipped and does not count as a flower: three are left, so one success
    // makes 33 percent and not 25.
    load(game, "conf/flowerwaves.json",
         R"({"threshold": 14, "aim": 60, "waves": [{"delay": 500, "number": 1, "external_r": 150}, "bad",
                                                  {"number": 2, "external_r": 150}, {"number": 3, "external_r": 51}]})");
    const Heard flowers(game.getStage()->onFlowerWave);
    const Heard rates(game.onSuccessRate);

    game.updateMS(500);
    game.pause();
    // Paused time does not count towards the delay; otherwise these 1000 ms would have opened the
    // first flower.
    game.updateMS(500);
    EXPECT_THAT(flowers, IsEmpty());
    game.resume();
    game.updateMS(900);
    // The second flower has no delay, yet it waits for a step of its own.
    game.updateMS(900);
    ASSERT_EQ(flowers.size(), 2u);
    EXPECT_EQ(flowers[1]->number, 2);

    game.waveSuccess();
    // A failure raises no rate, and the restart below sets the count of successes back to 0, hence
    // 33 a second time.
    game.waveFail();
    game.waveSuccess();
    game.restart();
    game.waveSuccess();
    game.updateMS(900);
    EXPECT_THAT(rates, ElementsAre(33, 66, 33));
    EXPECT_EQ(flowers.back()->number, 1);
}

TEST(ThrowSoap, AWaveTimesOutOnEveryStepExceptTheLastOne) {
    Model::ThrowSoapGame game;
    load(game, "conf/throwsoapwaves.json",
         R"({"heavy_area": 0.25, "time_limit": 1000, "waves": [{"action_time": 700}, {}, {"action_time": 400}]})");
    Model::EnergyBarStage& stage = *game.getStage();
    const Heard waves(stage.onWave);
    const Heard timeOuts(stage.onTimeOut);
    // 0.25 has an exact binary form, so the float can be compared for equality.
    EXPECT_EQ(stage.getCurentConfig().heavyArea, 0.25f);

    // The first step brings the wave on, the next reaches the limit of 1000 without passing it,
    // and the two steps of 1 ms time out once each.
    for (const int ms : {16, 1000, 1, 1})
        game.updateMS(ms);
    stage.nextWave(true);
    // The wave without an action_time was dropped, so the one of 400 is the last. This call finds
    // no other to raise, and even 5000 ms bring no time-out.
    stage.nextWave(true);
    game.updateMS(5000);
    EXPECT_THAT(timeOuts, ElementsAre(1, 1));

    // A restart also lifts the pause: the first wave comes again without a resume.
    game.pause();
    game.restart();
    game.updateMS(16);
    EXPECT_THAT(waves, ElementsAre(700, 400, 700));
}

TEST(Thermometer, ABrokenFileRaisesNothing) {
    Model::ThermometerGame game;
    // A text that cannot be parsed is logged and not refused with an exception, so load returns
    // and the game runs without waves.
    test::expectError("conf/thermometerwaves.json: line 1");
    load(game, "conf/thermometerwaves.json", "{");
    const Heard waves(game.getStage()->onWave);
    const Heard timeOuts(game.getStage()->onTimeOut);
    game.updateMS(16);
    game.updateMS(16);
    EXPECT_THAT(waves, IsEmpty());
    EXPECT_THAT(timeOuts, IsEmpty());
}

namespace {

using testing::HasSubstr;

struct RefusedGame {
    const char* file;
    const char* content;
    const char* where;
};

template <class Game>
void loadGame() {
    // start is left out, since the refusal has to come from loading.
    Game game;
    game.loadConfig();
}

} // namespace

// A game with no wave to play would sit still for ever: its file is refused, naming it, as a scene's missing file is.
TEST(MiniGames, WavesThatGiveNothingToPlayRefuseTheFile) {
    constexpr const char* kFlowers = "conf/flowerwaves.json";
    constexpr const char* kSoap = "conf/throwsoapwaves.json";
    constexpr const char* kThermometer = "conf/thermometerwaves.json";
    const RefusedGame cases[] = {
        {kFlowers, R"({"threshold": 14, "aim": 60, "waves": []})", "waves is an empty list"},
        {kFlowers, R"({"threshold": 14, "aim": 60, "waves": 1})", "waves is 1, not a list"},
        {kFlowers, R"({"threshold": 14, "aim": 60, "waves": {"number": 1, "external_r": 150}})", "waves is {"},
        {kFlowers, R"({"threshold": 14, "aim": 60})", "waves is missing"},
        {kFlowers, R"({"threshold": 14, "aim": 60, "waves": ["bad", 2]})", "waves holds no flower"},
        {kSoap, R"({"time_limit": 1000, "waves": []})", "waves is an empty list"},
        {kSoap, R"({"time_limit": 1000, "waves": 1})", "waves is 1, not a list"},
        {kSoap, R"({"time_limit": 1000, "waves": [{}, {"speed": 3}]})", "waves holds no wave with an action_time"},
        {kThermometer, R"({"time_limit": 1000, "waves": []})", "waves is an empty list"},
        {kThermometer, R"({"time_limit": 1000, "waves": 1})", "waves is 1, not a list"},
        {kThermometer, R"({"time_limit": 1000})", "waves is missing"},
    };
    for (const RefusedGame& refused : cases) {
        SCOPED_TRACE(refused.content);
        useScratchAssets();
        engine::files::checkAgainstList(false);
        writeFile(refused.file, refused.content);
        // The cases write to the same three paths, so a copy cached from an earlier case must go
        // first.
        Korvlib::ConfigManager::sharedConfigManager().clearAllCache();
        // With a string_view the comparisons below go by characters; two char pointers would be
        // compared as addresses.
        const std::string_view file = refused.file;
        try {
            if (file == kFlowers)
                loadGame<Model::FlowerValleyGame>();
            else if (file == kSoap)
                loadGame<Model::ThrowSoapGame>();
            else
                loadGame<Model::ThermometerGame>();
            // This failure is not fatal, so the cases after it still run.
            ADD_FAILURE() << "not refused";
        } catch (const engine::MissingAsset& missing) {
            EXPECT_EQ(missing.file(), refused.file);
            EXPECT_THAT(missing.what(), HasSubstr(refused.where));
        }
    }
}

TEST(Thermometer, AWaveNeedsSpeeds) {
    const auto parse = [](std::string_view text) {
        return Model::ThermometerWaveParser::parseFile(Korvlib::Json::parse(text));
    };
    // The speeds of the waves are gathered into one list, in their order; without waves there is
    // no value to return.
    EXPECT_THAT(parse(R"({"waves": [{"speed": 1}, {"speed": 2}]})").value().speeds, ElementsAre(1, 2));
    EXPECT_FALSE(parse(R"({"waves": []})"));
}

} // namespace test
