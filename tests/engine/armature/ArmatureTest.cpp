/*
 * Builds a small rig in a scratch folder, plays its movements and checks bone positions, drawn
 * pixels, event order and the errors told. The fixture loads the rig into the shared ArmatureCache
 * and puts one armature made from it in the scene; its slide lasts one second, or 60 frames, and
 * its idle loops every half second. The later tests write damaged copies of the same XML under
 * other names, and check that each refusal names its cause and that one failure is logged once,
 * however many calls run into it.
 */
#include "engine/armature/Armature.h"

#include "engine/armature/ArmatureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "support/Allocations.h"
#include "support/Refusals.h"
#include "support/Sandbox.h"
#include "support/ScreenTest.h"

namespace engine {
namespace {

using test::Near;
using testing::ElementsAre;

constexpr Point kFeet{200, 200};
// The body bone rests 10 above the feet, so this is the middle of the red square.
constexpr Point kChest = kFeet + Point{0, 10};

// A red square of 20 points that stands on the origin, in a box of 40 by 20.
constexpr std::string_view kRig = R"(<armatures><armature name="block" box="-10 0 40 20">
  <bone name="body" parent="-1" y="10" display="0"><display frame="red"/></bone>
  <movement name="slide" duration="1">
    <track bone="0" channel="x" times="0 1" values="0 120" eases="linear linear"/>
    <event time="0.5" name="show" bone="0"/>
  </movement>
  <movement name="idle" duration="0.5" loop="true"><event time="0" name="tick" bone="0"/></movement>
</armature></armatures>)";

class Armatures : public test::ScreenTest {
protected:
    // The order matters: the scratch folder must be in use before the files are written, and the
    // file must be in the cache before an armature can be created from it by name.
    Armatures() {
        test::useScratchAssets();
        writeRig("rig", kRig);
        ArmatureCache::shared().add("rig");
        m_block = Armature::create("block");
        m_block->setPosition(kFeet);
        scene().addChild(m_block);
    }

    // A rig is three files: a picture, a plist that cuts the frame red out of it, and the XML.
    // Only the XML varies and the other two stay sound, so when a test passes in damaged XML the
    // refusal can come from nothing else.
    static void writeRig(const std::string& base, std::string_view xml) {
        Image(40, 40, test::kRed).save(test::scratchFolder() / "rig.png");
        test::writeFile(base + ".plist",
                        R"(<plist><dict><key>texture</key><string>rig.png</string><key>frames</key><dict>
            <key>red</key><dict><key>rect</key><string>{{0,0},{40,40}}</string><key>offset</key><string>{0,0}</string>
            <key>size</key><string>{40,40}</string></dict></dict></dict></plist>)");
        test::writeFile(base + ".xml", xml);
    }

    ArmatureAnimation& animation() { return m_block->animation(); }
    float bodyX() { return m_block->bone("body")->transform().tx; }

    void recordEvents() {
        animation().setMovementCallback([this](Armature&, MovementEvent event, const std::string& movement) {
            // The enumerators serve as indices, so the words must stand in their order: start,
            // complete, loop.
            m_events.push_back(std::array{"start ", "complete ", "loop "}[static_cast<std::size_t>(event)] + movement);
        });
        animation().setFrameCallback([this](Bone& bone, const std::string& event, int frame, int) {
            m_events.push_back(fmt::format("{} {} {}", event, bone.name(), frame));
        });
    }

    Armature* m_block = nullptr;
    std::vector<std::string> m_events;
};

TEST_F(Armatures, RaiseEachEventOnceAndInOrder) {
    recordEvents();
    animation().play("slide");
    EXPECT_THAT(m_events, ElementsAre("start slide"));
    // One frame short of the end. The show event at 0.5 seconds is frame 30 of 60 and has been
    // raised; the end has not been reached.
    frames(59);
    EXPECT_THAT(m_events, ElementsAre("start slide", "show body 30"));
    frames(1);
    EXPECT_EQ(m_events.back(), "complete slide");
    // A movement that does not loop raises nothing more after its end, and the bone keeps the last
    // key, 120.
    wait(2);
    EXPECT_EQ(m_events.size(), 3u);
    EXPECT_FLOAT_EQ(bodyX(), 120);

    m_events.clear();
    animation().playByIndex(1);
    // One second holds two laps of idle. The second lap ends on the last frame, so its loop event
    // is raised, while the tick of a third lap is not yet due.
    wait(1);
    EXPECT_THAT(m_events, ElementsAre("start idle", "tick body 0", "loop idle", "tick body 0", "loop idle"));
    // Idle has no track for x, so the bone goes back to its rest position instead of staying at
    // 120.
    EXPECT_FLOAT_EQ(bodyX(), 0);
}

TEST_F(Armatures, FollowTheirOwnSpeedPauseAndStopButNotTheirParentsPause) {
    animation().setSpeedScale(0.5f);
    animation().play("slide");
    scene().pause();
    frames(10);
    // Slide covers 120 points in a second, so at half speed ten frames are 10 points. The scene is
    // paused from here on, yet the armature keeps moving.
    EXPECT_NEAR(bodyX(), 10, 0.01);

    animation().pause();
    // These ten frames must not count: the bone stands at 10 until resume, and reaches 20 ten
    // frames later.
    frames(10);
    animation().resume();
    frames(10);
    EXPECT_NEAR(bodyX(), 20, 0.01);

    // Leaving the scene and coming back neither restarts nor halts the movement, which goes on
    // from 20 to 30.
    m_block->removeFromParent();
    scene().addChild(m_block);
    frames(10);
    animation().stop();
    // Resume undoes a pause but not a stop, so the bone stays at 30.
    animation().resume();
    frames(10);
    EXPECT_NEAR(bodyX(), 30, 0.01);
}

TEST_F(Armatures, ACallbackMayClearItselfAndRemoveTheArmatureAndItsFile) {
    animation().play("idle");
    // The callback is set after play, so it misses the start event and first runs when a lap of
    // idle ends.
    animation().setMovementCallback(
        [this, note = std::string(100, 'x')](Armature& armature, MovementEvent, const std::string& movement) {
            // This clears the very callback that is running, and the lines after it drop the
            // armature and the cached rig. Both the captured note and the movement's name are read
            // only afterwards, so the caller has to keep them alive until the callback returns.
            armature.animation().setMovementCallback({});
            armature.removeFromParent();
            ArmatureCache::shared().remove("rig");
            m_events = {movement, note};
        });
    wait(2);
    EXPECT_THAT(m_events, ElementsAre("idle", testing::SizeIs(100)));
    EXPECT_TRUE(scene().children().empty());
}

TEST_F(Armatures, AMovementPlayedFromACallbackTakesOver) {
    recordEvents();
    animation().setFrameCallback([this](Bone&, const std::string& event, int, int) {
        if (event == "show")
            animation().play("idle");
    });
    animation().play("slide");
    // A single step of five seconds passes the show event at 0.5, whose callback starts idle. What
    // is left of the step is dropped: slide does not complete, and idle, with laps of half a
    // second, does not loop.
    m_block->update(5);
    EXPECT_THAT(m_events, ElementsAre("start slide", "start idle"));

    animation().setMovementCallback([this](Armature&, MovementEvent event, const std::string&) {
        if (event == MovementEvent::LoopComplete)
            animation().play("slide");
    });
    // Idle ends its lap at 0.5 and the callback starts slide. If the remaining 0.2 seconds were
    // passed on to it, the bone would stand at 24 and not at 0.
    m_block->update(0.7f);
    EXPECT_EQ(animation().movementName(), "slide");
    EXPECT_FLOAT_EQ(bodyX(), 0);
}

TEST_F(Armatures, TheAnchorMovesTheBoxAndTheBonesButNotTheChildren) {
    EXPECT_EQ(m_block->boundingBox(), (Rect{{190, 200}, {40, 20}}));
    EXPECT_THAT(pixel(kChest), Near(test::kRed));

    Node* child = make<Node>();
    m_block->addChild(child);
    // By default the rig's origin lies on the position. Anchor {1, 1} puts the top right corner of
    // the box there instead, so the box starts at 200 - 40 = 160 and 200 - 20 = 180. The bones
    // move with it by {-30, -20}, which takes the chest to {170, 190}.
    m_block->setAnchor({1, 1});
    EXPECT_EQ(m_block->boundingBox(), (Rect{{160, 180}, {40, 20}}));
    EXPECT_THAT(pixel({170, 190}), Near(test::kRed));
    EXPECT_THAT(pixel(kChest), Near(kBlack));
    EXPECT_THAT(child->convertToWorld({}), Near(kFeet));
}

TEST_F(Armatures, ADisplayChosenByCodeOutlastsMovements) {
    Bone& body = *m_block->bone("body");
    // A null display draws nothing but still takes a place in the bone's list, so the count
    // becomes 2 and display 0 can be chosen again later.
    body.showDisplay(body.addDisplay(nullptr));
    animation().play("idle");
    frames();
    EXPECT_EQ(body.displayCount(), 2);
    EXPECT_THAT(pixel(kChest), Near(kBlack));
    body.showDisplay(0);
    EXPECT_THAT(pixel(kChest), Near(test::kRed));
}

TEST_F(Armatures, ASpriteOnAnAddedBoneFollowsItAndFadesWithTheArmature) {
    Image(80, 20, test::kGreen).save(test::scratchFolder() / "item.png");
    Sprite* item = Sprite::fromFile("item.png");
    // The z of -1 puts the sprite behind the red square, which therefore hides the middle of it.
    Bone* holder = m_block->addBone("item", "body", -1);
    holder->showDisplay(holder->addDisplay(*item));
    // The sprite becomes a child of the armature but is drawn by its bone. Were it drawn as a
    // child as well, green would show at the armature's own position, which is checked below.
    EXPECT_EQ(item->parent(), m_block);

    animation().play("slide");
    wait(1);
    EXPECT_THAT(pixel(kChest + Point{120, 0}), Near(test::kRed));
    // The red square reaches 10 points from its centre, so at 15 only the wider green sprite can
    // show.
    EXPECT_THAT(pixel(kChest + Point{135, 0}), Near(test::kGreen));
    EXPECT_THAT(pixel(kFeet), Near(kBlack)) << "it is not drawn as a child too";

    m_block->setOpacity(128);
    EXPECT_THAT(pixel(kChest + Point{135, 0}), Near(Color{0, 128, 0}));
    // Taking the sprite from its parent also takes it off the bone, while the body is still drawn
    // at half opacity.
    item->removeFromParent();
    EXPECT_THAT(pixel(kChest + Point{135, 0}), Near(kBlack));
    EXPECT_THAT(pixel(kChest + Point{120, 0}), Near(Color{128, 0, 0}));
}

TEST_F(Armatures, AllocateNothingWhilePlaying) {
    animation().setMovementCallback([](Armature& armature, MovementEvent event, const std::string&) {
        if (event == MovementEvent::Complete)
            armature.animation().play("idle");
    });
    animation().play("slide");
    const auto run = [](int count) {
        for (int frame = 0; frame < count; ++frame)
            Director::shared().runFrame(kFrameSeconds);
    };
    // Two frames go by uncounted, so that what is allocated only on starting does not matter. The
    // hundred after them include the end of slide at frame 60, the change to idle in the callback,
    // and the end of a lap of idle.
    run(2);
    EXPECT_EQ(test::countAllocations([&] { run(100); }), 0);
    EXPECT_EQ(animation().movementName(), "idle");
}

TEST_F(Armatures, OutliveTheirFileWhichReturnsOnDemand) {
    ArmatureCache::shared().remove("rig");
    frames();
    animation().play("idle");
    EXPECT_THAT(pixel(kChest), Near(test::kRed));

    // The rig was removed from the cache above, so this call has to load it again by the
    // armature's name alone.
    EXPECT_NE(Armature::create("block"), nullptr);
    EXPECT_EQ(test::refusedFile([] { Armature::create("stranger"); }), "stranger");
    test::expectError("stranger");
    EXPECT_EQ(Armature::createIfPresent("stranger"), nullptr);
}

TEST_F(Armatures, AMissingMovementChangesNothing) {
    animation().play("idle");
    test::expectError("no movement fly");
    test::expectError("no movement 2");
    EXPECT_FALSE(animation().play("fly"));
    // The rig has two movements, at 0 and 1, so 2 is the first index past the end.
    EXPECT_FALSE(animation().playByIndex(2));
    EXPECT_EQ(animation().movementName(), "idle");
}

TEST_F(Armatures, AFaultyOrAbsentFileIsRefusedByName) {
    // Each pair is a piece of the sound rig and what replaces it. In turn they leave the XML
    // unclosed, make a bone its own parent, name a frame that the plist lacks, point a track at a
    // bone that does not exist, leave one value for two times, set a duration of zero, name an
    // unknown channel and leave three numbers in the box.
    const std::pair<std::string_view, std::string_view> damage[] = {
        {"</armatures>", ""},           {"parent=\"-1\"", "parent=\"0\""},
        {"frame=\"red", "frame=\"rod"}, {"track bone=\"0", "track bone=\"7"},
        {"values=\"0 ", "values=\""},   {"duration=\"1", "duration=\"0"},
        {"channel=\"x", "channel=\"w"}, {"box=\"-10", "box=\""},
    };
    int number = 0;
    for (const auto& [sound, faulty] : damage) {
        const std::string base = fmt::format("faulty{}", ++number);
        writeRig(base, std::string(kRig).replace(kRig.find(sound), sound.size(), faulty));
        EXPECT_EQ(test::refusedFile([&] { ArmatureCache::shared().add(base); }), base + ".xml") << faulty;
    }
    // With no files at all the plist is the one named, since it is the first to be missed.
    EXPECT_EQ(test::refusedFile([] { ArmatureCache::shared().add("absent"); }), "absent.plist");
    test::expectError("absent.plist");
    EXPECT_FALSE(ArmatureCache::shared().addIfPresent("absent"));
}

// A screen that loads a figure's file if it can, and then makes the figure if it can, tells a refused file once: the
// figure's absence is the file's refusal, not a fault of its own. A file that is gone, or cut before the figure's
// armature, cannot say which names it held, so it stands for any armature that no file holds, until it is read whole.
TEST_F(Armatures, AFigureWhoseFileWasRefusedIsThatFilesRefusalToldOnce) {
    const struct {
        std::string base;
        std::string figure;
        bool isCut; // Cut before the figure's name, or else gone.
    } damaged[] = {{"cut", "chest", true}, {"gone", "crate", false}};
    for (const auto& [base, figure, isCut] : damaged) {
        SCOPED_TRACE(base);
        const std::string rig = std::string(kRig).replace(kRig.find("\"block\""), 7, '"' + figure + '"');
        // The text ends just before the figure's name, so nothing in the file can tell which
        // armature it held. For a file that is gone nothing is written at all, and its plist is
        // the one refused.
        if (isCut)
            writeRig(base, rig.substr(0, rig.find(figure)));
        // The count is taken before the first attempt. One load and three ways of creating the
        // figure follow, and together they may add one line.
        const std::size_t told = test::errorsLogged().size();
        test::expectError(base + ".");
        EXPECT_FALSE(ArmatureCache::shared().addIfPresent(base));
        EXPECT_EQ(Armature::createIfPresent(figure), nullptr);
        EXPECT_EQ(engine::create<Armature>(figure), nullptr);
        EXPECT_EQ(test::refusedFile([&] { Armature::create(figure); }), base + (isCut ? ".xml" : ".plist"));
        EXPECT_EQ(test::errorsLogged().size(), told + 1);
        // Read whole, the file says what it holds again.
        writeRig(base, rig);
        // Once the file is read whole, the earlier refusal no longer stands for unknown names;
        // without this the errors expected after the loop would not be logged.
        ArmatureCache::shared().add(base);
        EXPECT_NE(Armature::createIfPresent(figure), nullptr);
    }
    // A figure that no file holds, while every refused file said what it holds, is a fault of its own.
    test::expectError("none is missing or damaged (an armature that no loaded file holds)");
    EXPECT_EQ(Armature::createIfPresent("none"), nullptr);
    test::expectError("No armature is named stranger");
    EXPECT_EQ(engine::create<Armature>("stranger"), nullptr);
}

// So is a figure that the file holds under another name than its own, when it was the file's picture that failed; and
// one that a screen builds itself.
TEST_F(Armatures, AFigureOfAFileWhosePictureFailedIsThatRefusalToldOnce) {
    test::writeFile("figures/beauties.xml", std::string(kRig).replace(kRig.find("\"block\""), 7, "\"angel\""));
    // The rig is sound and names its armature angel, but the plist's picture does not exist. Its
    // name is resolved against the plist's own folder, hence figures/absent.png in the error.
    test::writeFile("figures/beauties.plist", R"(<plist><dict><key>texture</key><string>absent.png</string>
        <key>frames</key><dict/></dict></plist>)");
    test::expectError("figures/absent.png is missing or damaged");
    EXPECT_FALSE(ArmatureCache::shared().addIfPresent("figures/beauties"));
    EXPECT_EQ(engine::create<Armature>("angel"), nullptr);
    EXPECT_EQ(Armature::createIfPresent("angel"), nullptr);
    EXPECT_EQ(test::errorsLogged().size(), 1u);
    // And one in a rig that is itself damaged, as far as the rig can be read for its names.
    std::string faulty = std::string(kRig).replace(kRig.find("\"block\""), 7, "\"cherub\"");
    // The XML is still well formed and only a duration is bad, so the name cherub can be read from
    // it and tied to the refusal.
    writeRig("cherubs", faulty.replace(faulty.find("duration=\"1"), 11, "duration=\"0"));
    test::expectError("cherubs.xml is missing or damaged");
    EXPECT_FALSE(ArmatureCache::shared().addIfPresent("cherubs"));
    EXPECT_EQ(Armature::createIfPresent("cherub"), nullptr);
    EXPECT_EQ(test::errorsLogged().size(), 2u);
    test::expectError("No armature is named stranger");
    EXPECT_EQ(engine::create<Armature>("stranger"), nullptr);
}

// Well formed, but with a number that the rig cannot use: refused, and the log says which armature, bone or movement,
// and which attribute. A word, a number beyond its type or a fraction where a whole number belongs is no number.
TEST_F(Armatures, ANumberThatTheRigCannotUseIsRefusedWithWhereItIs) {
    // Each row holds a piece of the sound rig, its replacement, and the text expected after the
    // file's name. Some values are wrong only where they stand: -1 is a valid parent but no bone
    // for an event, 1.5 lies past the movement's one second, and 0.25 is refused because it
    // follows an event at 0.5.
    const std::tuple<std::string_view, std::string_view, std::string_view> damage[] = {
        {R"(display="0")", R"(display="2147483647")", R"(the bone body of block, display is "2147483647", outside)"},
        {R"(display="0")", R"(display="-2")", R"(the bone body of block has display="-2")"},
        {R"(y="10")", R"(y="2147483647")", R"(the bone body of block, y is "2147483647", outside -100000 to 100000)"},
        {R"(values="0 120")", R"(values="0 inf")", "the movement slide of block has a track with faulty keys"},
        {R"(channel="x" times="0 1" values="0 120")", R"(channel="display" times="0 1" values="0 1")",
         "the movement slide of block has a display that the bone body lacks"},
        {R"(duration="1")", R"(duration="2147483647")",
         R"(the movement slide of block, duration is "2147483647", outside)"},
        {R"(duration="1")", R"(duration="-1")", R"(the movement slide of block, duration is "-1", outside)"},
        {R"(event time="0.5")", R"(event time="-1e39")",
         R"(the movement slide of block, time is "-1e39", outside -100000 to 100000)"},
        {R"(box="-10 0 40 20")", R"(box="-10 0 -1 20")", "the armature block has no box, or one out of range"},
        {R"(bone="0"/>)", R"(bone="-1"/>)", R"(the movement slide of block has an unknown bone "-1")"},
        {R"(y="10")", R"(y="many")", R"(the bone body of block, y is "many", not a number)"},
        {R"(y="10")", R"(y="10px")", R"(the bone body of block, y is "10px", not a number)"},
        {R"(display="0")", R"(display="many")", R"(the bone body of block, display is "many", not a number)"},
        {R"(display="0")", R"(display="0.5")", R"(the bone body of block, display is "0.5", not a whole number)"},
        {R"(y="10")", R"(y="10" z="1e30")", R"(the bone body of block, z is "1e30", outside -100000 to 100000)"},
        {R"(y="10")", R"(y="10" z="2147483647")",
         R"(the bone body of block, z is "2147483647", outside -100000 to 100000)"},
        {R"(parent="-1")", R"(parent="-2")", R"(the bone body of block has an unknown bone "-2")"},
        {R"(parent="-1")", R"(parent="")", R"(the bone body of block, parent is "", not a number)"},
        {R"(values="0 120")", R"(values="0 120abc")",
         R"(the movement slide of block has a track with faulty keys, values="0 120abc")"},
        {R"(times="0 1")", R"(times="0 1e39")",
         R"(the movement slide of block has a track with faulty keys, times="0 1e39")"},
        {R"(track bone="0")", R"(track bone="many")", R"(the movement slide of block, bone is "many", not a number)"},
        {R"(channel="x")", R"(delay="nan" channel="x")",
         R"(the movement slide of block, delay is "nan", not a finite number)"},
        {R"(event time="0.5" name="show" bone="0")", R"(event time="0.5" name="show" bone="0.5")",
         R"(the movement slide of block, bone is "0.5", not a whole number)"},
        {R"(event time="0.5")", R"(event time="1.5")", R"(the movement slide of block, time is "1.5", outside 0 to 1)"},
        {R"(<event time="0.5" name="show" bone="0"/>)",
         R"(<event time="0.5" name="show" bone="0"/><event time="0.25" name="hide" bone="0"/>)",
         R"(the movement slide of block, time is "0.25", outside 0.5 to 1)"},
        {R"(box="-10 0 40 20")", R"(box="-10 0 40 many")", "the armature block has no box, or one out of range"},
        // A flag that a loose reading would take as true.
        {R"(loop="true")", R"(loop="yes")", R"(the movement idle of block, loop is "yes", not true or false)"},
        {R"(duration="1")", R"(duration="1" loop="1")",
         R"(the movement slide of block, loop is "1", not true or false)"},
        {R"(y="10")", R"(y="10" additive="True")", R"(the bone body of block, additive is "True", not true or false)"},
    };
    int number = 0;
    for (const auto& [sound, faulty, where] : damage) {
        const std::string base = fmt::format("damaged{}", ++number);
        // Only the first match is replaced, so a piece that occurs twice, such as the event's
        // bone, is damaged in slide and not in idle.
        writeRig(base, std::string(kRig).replace(kRig.find(sound), sound.size(), faulty));
        // The bracket stays open, so a row need only give the start of the reason.
        EXPECT_THAT(test::refusal([&] { ArmatureCache::shared().add(base); }),
                    testing::HasSubstr(fmt::format("{}.xml is missing or damaged ({}", base, where)))
            << faulty;
    }
}

} // namespace
} // namespace engine
