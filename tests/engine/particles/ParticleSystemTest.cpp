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

} // namespace
} // namespace engine
