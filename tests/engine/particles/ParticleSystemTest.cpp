#include "engine/particles/ParticleSystem.h"

#include "engine/core/MissingAsset.h"
#include "support/Pictures.h"
#include "support/Refusals.h"
#include "support/Sandbox.h"
#include "support/ScreenTest.h"

namespace engine {
namespace {

using test::Near;

struct ParticleSystemTest : test::ScreenTest {
    ParticleSystemTest() { SpriteFrameCache::shared().add("spark", test::solidFrame(kWhite, 4, 4)); }

    // The first of two equal keys counts, so `entries` may replace any of the rest.
    static ParticleSystem* load(std::string_view entries) {
        return ParticleSystem::fromFile(test::writeFile("sparks.plist", fmt::format(R"(<plist><dict>{}
            <key>texture</key><string>spark</string>       <key>count</key><integer>10</integer>
            <key>life</key><string>{{1,1}}</string>        <key>colors</key><string>#0f0</string>
            <key>speed</key><string>{{400,400}}</string>   <key>angle</key><string>{{90,90}}</string>
            <key>startSize</key><string>{{40,40}}</string> <key>endSize</key><string>{{40,40}}</string>
            </dict></plist>)",
                                                                                    entries))
                                            .string());
    }
};

TEST_F(ParticleSystemTest, FliesAsItsFileSaysAndRemovesItselfWhenDone) {
    const Ref<ParticleSystem> sparks = load("");
    sparks->setAutoRemove(true);
    sparks->setPosition({100, 100});
    scene().addChild(sparks);

    wait(0.25f);
    EXPECT_THAT(pixel({100, 200}), Near(test::kGreen));
    EXPECT_THAT(pixel({100, 100}), Near(kBlack));
    wait(0.7f);
    EXPECT_NE(sparks->parent(), nullptr);
    wait(0.2f);
    EXPECT_EQ(sparks->parent(), nullptr);
}

TEST_F(ParticleSystemTest, LoopSpreadsItsBirthsPausesAndStartsAgain) {
    ParticleSystem* sparks = load("<key>loop</key><true/><key>duration</key><real>0.5</real>"
                                  "<key>pause</key><real>2</real>");
    sparks->setAutoRemove(true);
    scene().addChild(sparks);
    for (const auto& [seconds, count] : {std::pair{0.27f, 5}, {0.5f, 10}, {1.5f, 0}, {0.9f, 10}}) {
        wait(seconds);
        EXPECT_EQ(sparks->particleCount(), count);
    }
}

// A missing picture is named, and not the file that names it.
TEST_F(ParticleSystemTest, FaultyFileIsRefusedNamingTheFileAtFault) {
    for (const auto& [fault, named] : {std::pair{"<key>count</key><integer>-1</integer>", "sparks.plist"},
                                       {"<key>texture</key><string>none.png</string>", "none.png"},
                                       {"<key>colors</key><string>green</string>", "sparks.plist"},
                                       {"<key>", "sparks.plist"}}) {
        try {
            load(fault);
            ADD_FAILURE() << fault << " made particles";
        } catch (const MissingAsset& missing) {
            EXPECT_THAT(missing.file(), testing::EndsWith(named)) << fault;
        }
    }
}

// A picture that is the particles' own file is refused as a loop, under the file's name.
TEST_F(ParticleSystemTest, AFileThatNamesItselfAsItsPictureIsRefusedAsALoop) {
    const std::string file = (test::scratchFolder() / "sparks.plist").string();
    EXPECT_EQ(test::refusal([&] { load(fmt::format("<key>texture</key><string>{}</string>", file)); }),
              fmt::format("{} is missing or damaged (it names itself, at texture)", file));
}

// Well formed, but with a number that no burst can use: refused, naming the file and the key.
TEST_F(ParticleSystemTest, ANumberOutOfItsRangeIsRefusedNamingItsKey) {
    const std::pair<const char*, const char*> faults[] = {
        {"<key>count</key><integer>2147483647</integer>", R"(count is "2147483647", outside 1 to 10000)"},
        {"<key>count</key><integer>-1</integer>", R"(count is "-1", outside 1 to 10000)"},
        {"<key>life</key><string>{-1,1}</string>", R"(life is "{-1,1}", outside 0 to 600)"},
        {"<key>life</key><string>{0,0}</string>", R"(life is "{0,0}": no particle would live)"},
        {"<key>life</key><string>{2,1}</string>", R"(life is "{2,1}", which ends before it starts)"},
        {"<key>duration</key><real>2147483647</real>", R"(duration is "2147483647", outside 0 to 600)"},
        {"<key>speed</key><string>{0,2147483647}</string>", R"(speed is "{0,2147483647}", outside)"},
        {"<key>startSize</key><string>{-1,1}</string>", R"(startSize is "{-1,1}", outside)"},
        {"<key>drag</key><real>-1</real>", R"(drag is "-1", outside 0 to 100)"},
        {"<key>gravity</key><string>{0,inf}</string>", R"(gravity is "{0,inf}", not a finite number)"},
        {"<key>colors</key><string>#0f0 green</string>", R"(colors: cannot read "green")"},
        // Not numbers at all, which a lenient reading would take as 0 or as their leading digits.
        {"<key>duration</key><string>soon</string>", R"(duration is "soon", not a number)"},
        {"<key>pause</key><string>2s</string>", R"(pause is "2s", not a number)"},
        {"<key>count</key><real>10.5</real>", R"(count is "10.5", not a whole number)"},
        {"<key>count</key><array><integer>10</integer></array>", R"(count is "", not a number)"},
        {"<key>drag</key><string>nan</string>", R"(drag is "nan", not a finite number)"},
        {"<key>drag</key><real>1e999</real>", R"(drag is "1e999", not a finite number)"},
        {"<key>area</key><string>wide</string>", R"(area is "wide", not a point)"},
        {"<key>speed</key><dict/>", R"(speed is "", not a point)"},
        // A flag written as a string or a number, which a lenient reading would take as true, "no" and "0" included.
        {"<key>loop</key><string>no</string>", R"(loop is "no", not <true/> or <false/>)"},
        {"<key>additive</key><integer>1</integer>", R"(additive is "1", not <true/> or <false/>)"},
        {"<key>loop</key><string>true</string>", R"(loop is "true", not <true/> or <false/>)"},
    };
    for (const auto& [fault, message] : faults) {
        try {
            load(fault);
            ADD_FAILURE() << fault << " made particles";
        } catch (const MissingAsset& missing) {
            EXPECT_THAT(missing.file(), testing::EndsWith("sparks.plist")) << fault;
            EXPECT_THAT(missing.what(), testing::HasSubstr(message)) << fault;
        }
    }
}

// A burst that loops faster than its particles die keeps to the most that a file may ask for.
TEST_F(ParticleSystemTest, ALoopWithNoPauseKeepsToTheLargestCount) {
    ParticleSystem* sparks = load("<key>loop</key><true/><key>duration</key><real>0</real>"
                                  "<key>count</key><integer>10000</integer><key>life</key><string>{100,100}</string>");
    scene().addChild(sparks);
    wait(0.1f);
    EXPECT_EQ(sparks->particleCount(), 10'000);
}

} // namespace
} // namespace engine
