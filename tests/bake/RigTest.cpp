/*
 * Bakes two armatures from one shared figure and checks in the running engine where their parts
 * stand, how their movements run and which displays they show. The fixture's constructor bakes and
 * loads them, place() puts one on the screen, and the tests then play a movement and look at
 * pixels or bone positions. Drawings count y downwards from the feet while the scene counts it
 * upwards, so -40 in a drawing is 40 above kFeet. The last test does without this fixture and goes
 * through the program's own assets.
 */
#include "BakeTest.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"

namespace test {
namespace {

using engine::Armature;
using engine::Point;

constexpr Point kFeet{200, 200};

class Rigs : public BakeTest {
protected:
    Rigs() {
        // The body covers x -10 to 10 and reaches 40 up. The arm covers x 0 to 40 at 25 to 35 up,
        // and its z of -1 puts it behind the body. The "?" in "rage" allows for a character
        // without the display "angry", which "plain" does not have.
        art("shared/figure.svg", R"(
            <template id="figure" skin="#f00">
              <bone name="body" pivot="0 -20">
                <rect x="-10" y="-40" width="20" height="40" fill="{skin}"/>
                <bone name="arm" pivot="10 -30" z="-1"><rect y="-35" width="40" height="10" fill="#fff"/></bone>
                <bone name="legL"/>
                <bone name="legR"/>
              </bone>
              <movement name="wave" time="1" ease="linear"><key bone="arm" rotate="0 -90"/></movement>
              <movement name="jump" time="2" ease="linear"><key bone="body" y="0 -40@.25 -20 0:step"/></movement>
              <movement name="march" time="1" loop="true">
                <key bone="legL legR" x="0 8 0" ease="linear" lag=".25"/>
              </movement>
              <movement name="rage" base="wave"><key bone="body" show="default angry?"/><key bone="arm" tint="#0f0"/></movement>
            </template>)");
        art("a.svg", R"(<armature name="plain" file="cast"><use href="#figure"/></armature>)");
        art("b.svg", R"(<armature name="giant" file="cast" scale="2" box="-10 -50 60 50">
                          <use href="#figure" skin="#0f0"/>
                          <part bone="body" name="angry"><rect x="-10" y="-40" width="20" height="40" fill="#00f"/></part>
                        </armature>)");
        bakeCleanly();
        engine::ArmatureCache::shared().add("cast");
    }

    Armature& place(std::string_view name) {
        auto& armature = add<Armature>();
        armature.init(name);
        armature.setPosition(kFeet);
        return armature;
    }

    // A bone's own origin is its pivot, so transforming the zero point gives the pivot's place
    // within the armature.
    static Point pivotOf(const Armature& armature, std::string_view bone) {
        return armature.bone(bone)->transform().apply(Point{});
    }
};

TEST_F(Rigs, PartsStandWhereTheyWereDrawnAndTurnAboutTheirPivot) {
    Armature& figure = place("plain");
    // From the body's left edge at -10 to the arm's end at 40.
    EXPECT_NEAR(figure.contentSize().width, 50, 1.5);
    EXPECT_NEAR(figure.contentSize().height, 40, 1.5);
    EXPECT_THAT(pixel(kFeet + Point{-8, 2}), Near(kRed));
    EXPECT_THAT(pixel(kFeet + Point{5, 30}), Near(kRed)) << "the arm is behind";
    EXPECT_THAT(pixel(kFeet + Point{37, 30}), Near(engine::kWhite));

    // Turned by -90 degrees about (10, 30), the arm leaves its old end black and stands upright
    // from 20 to 60, with (10, 57) near its tip.
    figure.animation().play("wave");
    wait(1);
    EXPECT_THAT(pixel(kFeet + Point{37, 30}), Near(engine::kBlack));
    EXPECT_THAT(pixel(kFeet + Point{10, 57}), Near(engine::kWhite));
}

TEST_F(Rigs, KeysAreSpreadPinnedEasedAndShifted) {
    Armature& figure = place("plain");
    // Playing starts the movement over, so the seconds count from its beginning on each call.
    const auto pivotAt = [&](std::string_view movement, float seconds, std::string_view bone) {
        figure.animation().play(movement);
        figure.update(seconds);
        return pivotOf(figure, bone);
    };
    // The key -40 is pinned to a quarter of 2 seconds, which is 0.5. Halfway there the body has
    // risen by 20 from its pivot's height of 20.
    EXPECT_THAT(pivotAt("jump", 0.25f, "body"), Near(Point{0, 40}));
    // The unpinned -20 falls midway between .25 and 1, at .625 of the time or 1.25 seconds.
    EXPECT_THAT(pivotAt("jump", 1.25f, "body"), Near(Point{0, 40}));
    // "step" holds the -20 until the last key is reached, so nothing has moved yet at 1.9 seconds.
    EXPECT_THAT(pivotAt("jump", 1.9f, "body"), Near(Point{0, 40}));
    EXPECT_THAT(pivotAt("jump", 2, "arm"), Near(Point{10, 30}));
    // legR lags a quarter behind legL. At 0 it is where the loop stands at .75, halfway back from
    // 8 to 0, and at .75 it has reached the peak.
    EXPECT_THAT(pivotAt("march", 0, "legR"), Near(Point{4, 20}));
    EXPECT_THAT(pivotAt("march", 0.75f, "legR"), Near(Point{8, 20}));
}

TEST_F(Rigs, CharactersShareMovementsButNotSizeOrDisplays) {
    Armature& giant = place("giant");
    // The box is 60 by 50, doubled by the scale. The feet are 10 from its left edge, hence the
    // anchor of 10/60.
    EXPECT_EQ(giant.contentSize(), (engine::Size{120, 100}));
    EXPECT_THAT(giant.anchor(), Near(Point{1 / 6.0f, 0}));

    // Index 3 is "rage", the fourth movement. It takes its length and the raised arm from "wave".
    giant.animation().playByIndex(3);
    wait(0.4f);
    // Halved for the scale, this is (-9, 39), a corner of the body. The default display lasts
    // until the key at the end of the second.
    EXPECT_THAT(pixel(kFeet + Point{-18, 78}), Near(kGreen));
    wait(0.6f);
    EXPECT_THAT(pixel(kFeet + Point{-18, 78}), Near(kBlue));
    EXPECT_THAT(pixel(kFeet + Point{20, 114}), Near(kGreen)) << "the raised, tinted arm";

    Armature& plain = place("plain");
    plain.animation().play("rage");
    wait(1);
    // Without a display "angry" of its own, "plain" stays red and does not borrow the blue one of
    // "giant".
    EXPECT_THAT(pixel(kFeet + Point{0, 10}), Near(kRed));
}

using GameAssets = ScreenTest;

TEST_F(GameAssets, EveryArmatureLoadsAndShowsSomethingInEveryMovement) {
    const auto folder = engine::files::assetFolderOfProgram();
    int movements = 0;
    for (const auto& path : bake::filesBelow(folder)) {
        if (path.extension() != ".xml" || !bake::readFile(path).starts_with("<armatures>"))
            continue;
        // The cache has to hold the file before the armatures below are created by name alone.
        ASSERT_NO_THROW(
            engine::ArmatureCache::shared().add(path.lexically_relative(folder).replace_extension().string()));
        const auto armatures = engine::ArmatureData::load(path.string());
        for (const auto& data : armatures) {
            Armature* armature = Armature::create(data->name);
            for (const engine::MovementData& movement : data->movements) {
                constexpr int kSamples = 10;
                bool showed = false;
                armature->animation().play(movement.name);
                for (int sample = 0; sample < kSamples; ++sample) {
                    // The pose is examined before each step, so the samples run from the start to
                    // nine tenths of the movement. A single one that shows something is enough.
                    showed |= !armature->poseBounds().empty();
                    armature->update(movement.duration / kSamples);
                }
                EXPECT_TRUE(showed) << data->name << " " << movement.name;
                ++movements;
            }
        }
    }
    // Without this, a folder in which no armature file was found would pass.
    EXPECT_GT(movements, 0);
}

} // namespace
} // namespace test
