#include "engine/particles/ParticleSystem.h"

#include "engine/core/MissingAsset.h"
#include "support/Pictures.h"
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

// Well formed, but with a number that no burst can use: refused, naming the file and the key.
TEST_F(ParticleSystemTest, ANumberOutOfItsRangeIsRefusedNamingItsKey) {
    const std::pair<const char*, const char*> faults[] = {
        {"<key>count</key><integer>2147483647</integer>", R"(count "2147483647" is out of range: 1 to 10000)"},
        {"<key>count</key><integer>-1</integer>", R"(count "-1" is out of range)"},
        {"<key>life</key><string>{-1,1}</string>", R"(life "{-1,1}" is out of range)"},
        {"<key>life</key><string>{0,0}</string>", R"(life "{0,0}" is out of range)"},
        {"<key>life</key><string>{2,1}</string>", R"(life "{2,1}" ends before it starts)"},
        {"<key>duration</key><real>2147483647</real>", R"(duration "2147483647" is out of range)"},
        {"<key>speed</key><string>{0,2147483647}</string>", R"(speed "{0,2147483647}" is out of range)"},
        {"<key>startSize</key><string>{-1,1}</string>", R"(startSize "{-1,1}" is out of range)"},
        {"<key>drag</key><real>-1</real>", R"(drag "-1" is out of range)"},
        {"<key>gravity</key><string>{0,inf}</string>", R"(gravity "{0,inf}" is out of range)"},
        {"<key>colors</key><string>#0f0 green</string>", R"(colors: cannot read "green")"},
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
