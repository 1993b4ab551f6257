#include "engine/actions/Actions.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/text/BitmapLabel.h"
#include "korvlib/config/ConfigManager.h"
#include "platform/audio/AudioManager.h"
#include "support/Refusals.h"
#include "support_game/Scenario.h"
#include "ui/animation/CustomAnimation.h"
#include "ui/animation/DigitalActions.h"
#include "ui/resources/AnimationConfigUtils.h"
#include "ui/resources/MissingAsset.h"
#include "ui/resources/PetResourceHelper.h"
#include "ui/resources/ResourceManager.h"
#include "ui/text/RichTextLabel.h"
#include "ui/widgets/Avatars.h"
#include "ui/widgets/Badges.h"
#include "ui/widgets/ProgressBarBase.h"

#include <array>
#include <filesystem>

namespace {

using namespace engine;
using namespace UI;
using test::Near;
using testing::ElementsAre;

struct Widgets : test::Scenario, Korvlib::EventTarget {
    void SetUp() override { launchEmpty(); }
};

TEST_F(Widgets, ALineIsCutAtItsEmoteCodes) {
    const auto pieces = [](const char* text) { return make<LineTextLabel>(text)->pieces(); };
    EXPECT_THAT(pieces("a::soap::b::soap::c"), ElementsAre("a", "::soap::", "b", "::soap::", "c"));
    EXPECT_THAT(pieces("::coin::::diamond::金\r"), ElementsAre("::coin::", "::diamond::", "金"));
    EXPECT_THAT(pieces("::what::"), ElementsAre("::what::"));
    EXPECT_THAT(pieces(""), ElementsAre(" "));
}

// A text can come from the server at any time, long after its screen opened.
TEST_F(Widgets, AnEmoteWhosePictureIsMissingIsShownAsItsCode) {
    test::useScratchAssets();
    ASSERT_TRUE(std::filesystem::remove(test::scratchFolder() / "img/Items.plist"));
    SpriteFrameCache::shared().removeSheet("img/Items.plist");
    test::expectError("img/Items.plist");
    auto& label = show(make<LineTextLabel>("a::item_0::b"));
    EXPECT_THAT(texts(), ElementsAre("a", "::item_0::", "b"));
    EXPECT_EQ(label.children().size(), 3u);
    // The sheet's line says it all: not again for its emote, nor for the next text.
    make<LineTextLabel>("::item_0::::item_1::");
    EXPECT_EQ(test::errorsLogged().size(), 1u);
}

// A pet's id picks its pictures: one that no pet has refuses the table, which names the entry; so do a pet without
// its name and a table without pets.
TEST_F(Widgets, APetTableWithAnUnknownIdANamelessPetOrNoPetsIsRefused) {
    test::useScratchAssets();
    engine::files::checkAgainstList(false);
    const auto table = [](std::string_view id, std::string_view picture = "img/Pets/pet_cat.png") {
        test::writeFile("conf/pet/pet_resource.plist",
                        fmt::format("<plist><array><dict><key>petId</key><integer>1</integer>"
                                    "<key>name</key><string>Lion</string><key>resource</key>"
                                    "<string>img/Pets/pet_lion.png</string></dict><dict><key>petId</key>{}"
                                    "<key>name</key><string>Other</string><key>resource</key><string>{}</string>"
                                    "</dict></array></plist>",
                                    id, picture));
    };
    table("<integer>7</integer>");
    PetResourceHelper whole;
    whole.requireTable();
    EXPECT_THAT(whole.getPetConfig(), testing::SizeIs(2));
    // The last is the lion's own: a pet listed twice would leave another without its name and picture.
    for (const char* id : {"<string>duck</string>", "<integer>8</integer>", "<integer>-1</integer>", "<real>1.5</real>",
                           "<integer>4294967297</integer>", "<array/>", "<integer>1</integer>"}) {
        table(id);
        PetResourceHelper damaged;
        try {
            damaged.requireTable();
            ADD_FAILURE() << id << " was read";
        } catch (const engine::MissingAsset& missing) {
            EXPECT_EQ(missing.file(), "conf/pet/pet_resource.plist") << id;
            EXPECT_THAT(missing.detail(), testing::StartsWith("[1].petId is")) << id;
        }
        EXPECT_THAT(damaged.getPetConfig(), testing::IsEmpty()) << id;
    }
    // A table of no pets, or one that is no list, leaves every pet nameless.
    for (const char* root : {"<array/>", "<dict><key>petId</key><integer>1</integer></dict>", "<integer>8</integer>"}) {
        test::writeFile("conf/pet/pet_resource.plist", fmt::format("<plist>{}</plist>", root));
        PetResourceHelper empty;
        try {
            empty.requireTable();
            ADD_FAILURE() << root << " was read";
        } catch (const engine::MissingAsset& missing) {
            EXPECT_EQ(missing.detail(), "the table lists no pets") << root;
        }
    }
    // A pet without its name would be shown nameless wherever it is chosen.
    for (const auto& [name, said] :
         {std::pair{"", "[1].name is missing"}, {"<key>name</key><string></string>", "[1].name is empty"}}) {
        test::writeFile("conf/pet/pet_resource.plist",
                        fmt::format("<plist><array><dict><key>petId</key><integer>1</integer>"
                                    "<key>name</key><string>Lion</string><key>resource</key>"
                                    "<string>img/Pets/pet_lion.png</string></dict><dict><key>petId</key>"
                                    "<integer>7</integer>{}<key>resource</key><string>img/Pets/pet_cat.png</string>"
                                    "</dict></array></plist>",
                                    name));
        PetResourceHelper nameless;
        try {
            nameless.requireTable();
            ADD_FAILURE() << said << " was read";
        } catch (const engine::MissingAsset& missing) {
            EXPECT_EQ(missing.file(), "conf/pet/pet_resource.plist");
            EXPECT_EQ(missing.detail(), said);
        }
    }
    // A pet without its picture refuses the screens that show pets, naming the picture and the table's place.
    table("<integer>7</integer>", "img/Pets/pet_none.png");
    PetResourceHelper pictureless;
    try {
        pictureless.requireTable();
        ADD_FAILURE() << "a pet without its picture was shown";
    } catch (const engine::MissingAsset& missing) {
        EXPECT_EQ(missing.file(), "img/Pets/pet_none.png");
        EXPECT_THAT(missing.what(), testing::HasSubstr("named in conf/pet/pet_resource.plist, [1].resource"));
    }
    // A pet whose picture is the table itself is refused as a loop.
    table("<integer>7</integer>", "conf/pet/pet_resource.plist");
    PetResourceHelper looping;
    EXPECT_EQ(test::refusal([&] { looping.requireTable(); }),
              "conf/pet/pet_resource.plist is missing or damaged (it names itself, at [1].resource)");
}

// The table is read when a pet is first asked for, and the server's prices, which may come first, wait for it. A use
// that only names a pet goes on without the table, which is named once.
TEST_F(Widgets, ThePetsTableIsReadWhenAPetIsFirstAskedForAndNamedOnceWhenMissing) {
    test::useScratchAssets();
    engine::files::checkAgainstList(false);
    test::writeFile("conf/pet/pet_resource.plist",
                    "<plist><array><dict><key>petId</key><integer>1</integer><key>name</key><string>Lion</string>"
                    "<key>resource</key><string>img/Pets/pet_lion.png</string></dict></array></plist>");
    const std::vector<Data::PetItem> prices{{.id = _pet_id::Lion, .coin = 300, .highestLevel = 9},
                                            {.id = _pet_id::Mimi, .diamond = 5}};
    PetResourceHelper priced;
    priced.setConfig(prices);
    const Data::PetItem lion = priced.getPetBaseInfo(_pet_id::Lion);
    EXPECT_EQ(std::tuple(lion.name, lion.coin, lion.highestLevel), std::tuple("Lion", 300, 9));
    EXPECT_THAT(priced.getPetConfig(), testing::SizeIs(1)); // Mimi is not in the table.

    std::filesystem::remove(test::scratchFolder() / "conf/pet/pet_resource.plist");
    PetResourceHelper tableless;
    tableless.setConfig(prices);
    test::expectError("conf/pet/pet_resource.plist is missing or damaged");
    const std::size_t before = test::errorsLogged().size();
    EXPECT_EQ(tableless.getPetBaseInfo(_pet_id::Lion).name, "");
    EXPECT_THAT(tableless.getPetConfig(), testing::IsEmpty());
    EXPECT_EQ(test::errorsLogged().size(), before + 1);
}

TEST_F(Widgets, RichTextKeepsEmptyLinesAndAlignsWithinItsBox) {
    auto* label = RichTextLabel::createWithString("a\n\n::coin::b");
    label->setContentSize({400, 300});
    label->setHorizontalAlignment(RichTextLabel::Horizontal::Left);
    label->setVerticalTextAlignment(RichTextLabel::Vertical::Top);
    EXPECT_EQ(label->string(), "a\n \n::coin::b\n");

    const Rect firstLetter = label->children().front()->children().front()->worldBounds();
    EXPECT_THAT((Point{firstLetter.minX(), firstLetter.maxY()}), Near(Point{-200, 150}));
}

struct GreenBar : ProgressBarBase {
    static Sprite* filled(Color color) { return Sprite::fromTexture(Texture::fromImage(Image(120, 20, color))); }

    void initSprites() override {
        m_background = filled(test::kRed);
        m_bar = filled(test::kGreen);
        m_stencil = filled(kWhite);
    }
    Rect progressRect() const override { return {{10, 0}, {100, 20}}; }
};

TEST_F(Widgets, AProgressBarFillsInSteps) {
    auto& bar = show(create<GreenBar>());
    bar.setPosition({60, 630});
    bar.setProgress(60, 500);
    std::set<int> seen;
    for (int frame = 0; frame < 40; ++frame) {
        frames();
        seen.insert(bar.getProgress());
    }
    EXPECT_THAT(seen, ElementsAre(15, 30, 45, 60));

    const Image shot = screenshot();
    EXPECT_THAT(shot.at(5, 10), Near(test::kRed));
    EXPECT_THAT(shot.at(65, 10), Near(test::kGreen));
    EXPECT_THAT(shot.at(85, 10), Near(test::kRed));
}

struct Counted : Node, Countable {
    Node* getNode() override { return this; }
};

TEST_F(Widgets, BadgesSitOnTheirCornersOnceAndCentreALeadingOne) {
    auto& button = show(make<RedDotButton>());
    button.setContentSize({80, 40});
    button.hideRedDot();
    ASSERT_EQ(button.children().size(), 1u);
    EXPECT_FALSE(button.isRedDotShown());
    button.showRedDot();
    button.showRedDot();
    ASSERT_EQ(button.children().size(), 1u);
    EXPECT_TRUE(button.isRedDotShown());
    EXPECT_EQ(button.children().front()->position(), (Point{80, 40}));

    auto& counted = show(make<Counted>());
    counted.setContentSize({80, 40});
    const auto badge = [&](int count) {
        counted.showCount(count);
        EXPECT_EQ(counted.children().size(), 1u);
        const Node& background = *counted.children().front();
        const Node& number = *background.children().front();
        EXPECT_EQ(background.position(), (Point{80, 0}));
        EXPECT_EQ(background.contentSize().height, 22);
        EXPECT_EQ(background.contentSize().width, number.contentSize().width + 16);
        return background.contentSize().center() - number.position();
    };
    EXPECT_THAT(badge(7), Near(Point{0, 1.5f}));
    EXPECT_THAT(badge(10), Near(Point{2, 1.5f}));
    counted.hideCount();
    EXPECT_TRUE(counted.children().empty());
}

TEST_F(Widgets, APetAvatarTellsItsPetAndAnUnknownPetKeepsThePicture) {
    auto& avatar = show(&PetAvatarSprite::createFromLayout());
    avatar.setPosition({200, 200});
    avatar.setData(_pet_id::Koala, 3);
    int touched = -1;
    avatar.petTouchedEvent.connect(this, [&](int pet) { touched = pet; });
    tap(avatar);
    EXPECT_EQ(touched, static_cast<int>(_pet_id::Koala));
    EXPECT_TRUE(shows("Lv.3"));

    auto& head = show(make<PetAvatarCircleSprite>(_pet_id::Koala));
    const SpriteFrame* koala = head.frame();
    ASSERT_TRUE(koala);
    head.setPetId(_pet_id::None);
    EXPECT_EQ(head.frame(), koala);
}

// Without the pets' sheet, or its picture, the sheet's line says it all: not again for each face that it would show.
TEST_F(Widgets, PetFacesWithoutTheirSheetTellTheSheetOnce) {
    test::useScratchAssets();
    for (const std::string_view file : {"img/Pets.plist", "img/Pets.png"}) {
        SCOPED_TRACE(file);
        const std::size_t told = test::errorsLogged().size();
        const std::filesystem::path path = test::scratchFolder() / file;
        std::filesystem::rename(path, path.string() + ".away");
        test::expectError(file);
        SpriteFrameCache::shared().addSheetIfPresent("img/Pets.plist");
        auto& head = show(make<PetAvatarCircleSprite>(_pet_id::Koala));
        head.setPetId(_pet_id::Lion);
        show(make<PetAvatarCircleSprite>(_pet_id::Mimi));
        EXPECT_EQ(test::errorsLogged().size(), told + 1);
        std::filesystem::rename(path.string() + ".away", path);
    }
}

TEST_F(Widgets, CountersSurviveLargeScoresAndOverlappingBeats) {
    auto& label = show(BitmapLabel::create("0", "fonts/number.fnt"));
    label.setAnchor({});
    label.setPosition({50, 60});
    label.runAction(make<DigitalBeatingAction>(1.0f, 0, 2'000'000'000));
    label.runAction(make<DigitalEnlargeAndFadeOutAction>(1.0f));
    label.runAction(make<DigitalHeartBeatAction>(0.6f));
    wait(0.5f);
    EXPECT_NEAR(std::stod(label.string()), 1e9, 5e7);
    EXPECT_EQ(texts().size(), 2u);

    label.runAction(make<DigitalHeartBeatAction>(0.6f));
    wait(1);
    EXPECT_THAT(texts(), ElementsAre("2000000000"));
    EXPECT_EQ(std::tuple(label.position(), label.anchor(), label.scaleX()), std::tuple(Point{50, 60}, Point{}, 1));
}

TEST_F(Widgets, KeyFramesInheritLoopAndGrowFromScaleZero) {
    test::expectError("absent.png");
    const auto file = test::writeFile("anim.conf", R"({"duration": 3, "anim": [
        {"frames": [{"frameSrc": "absent.png"}]},
        {"loop": true, "frames": [{"frameSrc": "default.png", "scaleX": 0, "delay": 1},
                                  {"position": "{100,0}", "scaleX": 2}, {"visiable": false}]}]})");
    auto& layer = show(CustomAnimation::parseAnim(file.string()));
    bool finished = false;
    layer.finishedEvent.connect(this, [&] { finished = true; });
    ASSERT_EQ(layer.children().size(), 1u);
    const Node& sprite = *layer.children().front();

    wait(1.5f);
    EXPECT_EQ(std::tuple(sprite.position(), sprite.scaleX(), sprite.isVisible()), std::tuple(Point{100, 0}, 2, true));
    wait(1);
    EXPECT_THAT(sprite.position(), Near(Point{50, 0}, 0.1f));
    EXPECT_FALSE(sprite.isVisible() || finished);
    wait(0.55f);
    EXPECT_TRUE(sprite.isVisible() && finished);
}

// A track with a value that no animation can use is left out and named, as one whose picture is missing is; the
// others play.
TEST_F(Widgets, AKeyFrameTrackThatCannotBeUsedIsLeftOutAndNamed) {
    struct Case {
        const char* frame;
        const char* named;
    };
    const Case cases[] = {
        {R"({"position": "{many,0}"})", "anim[1].frames[1].position"},
        {R"({"scaleX": "2"})", "anim[1].frames[1].scaleX is \"2\""},
        {R"({"transparency": 300})", "anim[1].frames[1].transparency is 300"},
        {R"({"transparency": 2.5})", "anim[1].frames[1].transparency is 2.5"},
        {R"({"delay": -1})", "anim[1].frames[1].delay is -1"},
        {R"({"angle": 1e30})", "anim[1].frames[1].angle"},
        {R"({"visiable": "false"})", "anim[1].frames[1].visiable is \"false\", not true or false"},
        {R"({"visiable": 0})", "anim[1].frames[1].visiable is 0, not true or false"},
    };
    for (const auto& [frame, named] : cases) {
        SCOPED_TRACE(frame);
        const auto file = test::writeFile(
            "anim.conf", fmt::format(R"({{"duration": 1, "anim": [{{"frames": [{{"frameSrc": "default.png"}}]}},
                        {{"frames": [{{"frameSrc": "default.png"}}, {}]}}]}})",
                                     frame));
        Korvlib::ConfigManager::sharedConfigManager().clearAllCache();
        test::expectError(fmt::format("{}: {}", file.string(), named));
        EXPECT_EQ(CustomAnimation::parseAnim(file.string())->children().size(), 1U);
    }
    // Tracks or frames emptied or made a number are no tracks to show; and however much of the file is left out, its
    // duration too, it is told in one line.
    const std::pair<const char*, const char*> lists[] = {
        {R"("duration": 1, "anim": [])", "anim is an empty list"},
        {R"("duration": 1, "anim": 3)", "anim is 3, not a list"},
        {R"("duration": 1, "anim": [{"frames": []}])", "anim[0].frames is an empty list; the track is left out"},
        {R"("anim": [{"frames": 3}, {"frames": {}}], "duration": -1)",
         "anim[0].frames is 3, not a list; the track is left out, and 2 more like it"},
    };
    for (const auto& [tracks, named] : lists) {
        SCOPED_TRACE(tracks);
        const auto file = test::writeFile("anim.conf", fmt::format("{{{}}}", tracks));
        Korvlib::ConfigManager::sharedConfigManager().clearAllCache();
        test::expectError(fmt::format("{}: {}", file.string(), named));
        const std::size_t before = test::errorsLogged().size();
        EXPECT_TRUE(CustomAnimation::parseAnim(file.string())->children().empty());
        EXPECT_EQ(test::errorsLogged().size(), before + 1);
    }
}

// What moves on a track's sprite comes from a file of its own; without it the sprite still shows, and the one line
// names the file with the track that names it.
TEST_F(Widgets, AKeyFrameTracksChildFileThatCannotBeReadIsNamedWithTheTrack) {
    const std::pair<const char*, const char*> children[] = {
        {"none.conf", "cannot be read"},
        {"cut.conf", "line 1: "},
    };
    test::writeFile("cut.conf", R"({"anim": [{"frames": )");
    for (const auto& [child, detail] : children) {
        SCOPED_TRACE(child);
        const std::string path = (test::scratchFolder() / child).string();
        const auto file = test::writeFile(
            "anim.conf",
            fmt::format(R"({{"duration": 1, "anim": [{{"child": "{}", "frames": [{{"frameSrc": "default.png"}}]}}]}})",
                        path));
        Korvlib::ConfigManager::sharedConfigManager().clearAllCache();
        const std::string where = fmt::format("named in {}, anim[0].child)", file.string());
        test::expectError(where);
        const std::size_t before = test::errorsLogged().size();
        EXPECT_EQ(CustomAnimation::parseAnim(file.string())->children().size(), 1U);
        const std::vector<std::string> errors = test::errorsLogged();
        ASSERT_EQ(errors.size(), before + 1);
        EXPECT_THAT(errors.back(), testing::AllOf(testing::StartsWith(path + " is missing or damaged ("),
                                                  testing::HasSubstr(detail), testing::HasSubstr(where)));
    }
}

// A child file that leads back to one that the chain of children is still reading is refused in one line that names the
// track closing the loop; the sprites up to it still show.
TEST_F(Widgets, AKeyFrameTracksChildThatLeadsBackIsRefusedAtTheTrackThatClosesTheLoop) {
    const auto trackNaming = [](const std::filesystem::path& child) {
        return fmt::format(R"({{"child": "{}", "frames": [{{"frameSrc": "default.png"}}]}})", child.string());
    };
    const std::filesystem::path story = test::scratchFolder() / "story.conf";
    const std::filesystem::path page = test::scratchFolder() / "page.conf";
    struct Case {
        const char* name;
        std::string storyTracks;
        std::string refusal;
        std::size_t depth; // Of the sprites that show, the story's own first.
    };
    const Case cases[] = {
        {"itself", trackNaming(story),
         fmt::format("{} is missing or damaged (it names itself, at anim[0].child)", story.string()), 1},
        {"through a page", trackNaming(page),
         fmt::format("{} is missing or damaged (it leads back to itself: {} names it again, at anim[0].child)",
                     story.string(), page.string()),
         2},
    };
    test::writeFile("page.conf", fmt::format(R"({{"anim": [{}]}})", trackNaming(story)));
    for (const Case& loop : cases) {
        SCOPED_TRACE(loop.name);
        test::writeFile("story.conf", fmt::format(R"({{"duration": 1, "anim": [{}]}})", loop.storyTracks));
        Korvlib::ConfigManager::sharedConfigManager().clearAllCache();
        test::expectError(loop.refusal + "; the sprite moves without it");
        const std::size_t before = test::errorsLogged().size();

        const Node* sprite = CustomAnimation::parseAnim(story.string());
        std::size_t depth = 0;
        for (; sprite->children().size() == 1; sprite = sprite->children().front().get())
            ++depth;
        EXPECT_EQ(depth, loop.depth);
        EXPECT_TRUE(sprite->children().empty());
        EXPECT_EQ(test::errorsLogged().size(), before + 1);
    }
}

TEST_F(Widgets, PlacementsFitTheScreenAndGoWithTheirResourceGroup) {
    test::writeFile("places.conf", R"({"scence_animation": [{"sence_id": -1, "attrs": [
        {"position": "{96,10}"},
        {"position": "{96,10}", "relative": "screen_right", "scale_by_screen": false},
        {"position": "{96,10}", "relative": "screen_right", "ignoreadapt": true},
        {"position": "{96,10}", "relative": "scene"}]}]})");
    const std::string group = test::writeFile(
        "group.conf", fmt::format(R"({{"armature_config": {{"root_path": "{}/", "elements": ["places.conf"]}}}})",
                                  test::scratchFolder().string()));
    const auto positions = [] {
        std::vector<Point> found;
        for (const auto& attr : Utils::AnimationConfigUtils::shareAnimationConfigUtils().getSceneAnimationAttrList(
                 Utils::ANIMATION_ID::Decorations))
            found.push_back(attr.position);
        return found;
    };

    Utils::ResourceManager::loadResource(group);
    EXPECT_THAT(positions(), ElementsAre(Near(Point{113.6f, 10}), Near(Point{1040, 10}), Near(Point{864, 10}),
                                         Near(Point{184, 10})));
    Utils::ResourceManager::unloadResource(group);
    EXPECT_THAT(positions(), testing::IsEmpty());
}

// A placement that the game cannot use is left out, named, and the decorations of the others are still placed.
TEST_F(Widgets, APlacementThatCannotBeUsedIsLeftOutAndNamed) {
    struct Case {
        const char* entry;
        const char* named;
    };
    const Case cases[] = {
        {R"({"position": "{many,10}"})", "[1].position is \"{many,10}\""},
        {R"({"position": "{1e30,10}"})", "[1].position is \"{1e30,10}\""},
        {R"({"position": "{96,10}", "anchor": "{0.5}"})", "[1].anchor"},
        {R"({"position": "{96,10}", "zorder": "3"})", "[1].zorder is \"3\""},
        {R"({"position": "{96,10}", "tag": 2.5})", "[1].tag"},
        {R"({"position": "{96,10}", "movementIndex": 1e30})", "[1].movementIndex"},
        // A word that names no edge or layer would put it where it was not meant to be.
        {R"({"position": "{96,10}", "relative": "screen_left"})",
         "[1].relative is \"screen_left\", not screen_right or scene"},
        {R"({"position": "{96,10}", "relative": 1})", "[1].relative is 1"},
        {R"({"position": "{96,10}", "hierarchy": "floor"})", "[1].hierarchy is \"floor\", not top, customer or pool"},
        {R"({"position": "{96,10}", "hierarchy": ["top"]})", "[1].hierarchy is [\"top\"]"},
        // A flag written as a text or a number, which read as false whatever it said.
        {R"({"position": "{96,10}", "flip": "true"})", "[1].flip is \"true\", not true or false"},
        {R"({"position": "{96,10}", "scale_by_screen": 0})", "[1].scale_by_screen is 0, not true or false"},
        {R"({"position": "{96,10}", "ignoreadapt": "yes"})", "[1].ignoreadapt is \"yes\", not true or false"},
    };
    for (const auto& [entry, named] : cases) {
        SCOPED_TRACE(entry);
        const std::string places = test::writeFile(
            "places.conf",
            fmt::format(R"({{"scence_animation": [{{"sence_id": -1, "attrs": [{{"position": "{{96,10}}"}}, {}]}}]}})",
                        entry));
        Korvlib::ConfigManager::sharedConfigManager().clearAllCache();
        test::expectError(fmt::format("{}: scence_animation[0].attrs{}", places, named));
        Utils::AnimationConfigUtils& placements = Utils::AnimationConfigUtils::shareAnimationConfigUtils();
        placements.addAnimationAttr(places);
        EXPECT_EQ(placements.getSceneAnimationAttrList(Utils::ANIMATION_ID::Decorations).size(), 1U);
        placements.removeAnimationAttr(places);
    }

    const std::string places = test::writeFile(
        "places.conf", R"({"scence_animation": [{"sence_id": "-1", "attrs": [{"position": "{96,10}"}]}]})");
    Korvlib::ConfigManager::sharedConfigManager().clearAllCache();
    test::expectError(fmt::format("{}: scence_animation[0].sence_id is \"-1\", not a number", places));
    Utils::AnimationConfigUtils::shareAnimationConfigUtils().addAnimationAttr(places);
    EXPECT_THAT(Utils::AnimationConfigUtils::shareAnimationConfigUtils().getSceneAnimationAttrList(
                    Utils::ANIMATION_ID::Decorations),
                testing::IsEmpty());

    // An item's placements under a name that no item has would never be shown.
    const std::string items = test::writeFile(
        "items.conf", R"({"items_animation": [{"itemid": "ItemId_Heart", "attrs": [{"position": "{96,10}"}]},
                                             {"itemid": "ItemId_Happy", "attrs": [{"position": "{96,10}"}]}]})");
    test::expectError(fmt::format(
        "{}: items_animation[0].itemid is \"ItemId_Heart\", which is no item's name; it is left out", items));
    Utils::AnimationConfigUtils::shareAnimationConfigUtils().addAnimationAttr(items);
    EXPECT_THAT(Utils::AnimationConfigUtils::shareAnimationConfigUtils().getItemAnimationAttrList(_item_id::HappyCandy),
                testing::SizeIs(1));
}

// A list of places that is no list, or empty, gives an id nothing to show, and a second entry of an id would put its
// places over the first's: each is named, and the ids that the file gives once keep their places.
TEST_F(Widgets, APlacementListThatIsNoListOrEmptyOrAnIdGivenTwiceIsNamedAndLeftOut) {
    const std::string happy = R"({"itemid": "ItemId_Happy", "attrs": [{"position": "{96,10}"}]})";
    const std::string plate =
        R"({"itemid": "ItemId_ManDoorPlate", "attrs": [{"position": "{1,2}"}, {"position": "{3,4}"}]})";
    const std::string scene = R"({"sence_id": 1, "attrs": [{"position": "{96,10}"}]})";
    struct Case {
        std::string file;
        const char* named;
        std::size_t happy; // The places that each id keeps.
        std::size_t plate;
        std::size_t wrongPool;
    };
    const Case cases[] = {
        {R"({"items_animation": 1, "scence_animation": [)" + scene + "]}", "items_animation is 1, not a list", 0, 0, 1},
        {R"({"items_animation": {"itemid": "ItemId_Happy"}})", "items_animation is {", 0, 0, 0},
        {R"({"scence_animation": 1, "items_animation": [)" + happy + "]}", "scence_animation is 1, not a list", 1, 0,
         0},
        {R"({"items_animation": [)" + happy + R"(, {"itemid": "ItemId_ManDoorPlate", "attrs": []}]})",
         "items_animation[1].attrs is an empty list", 1, 0, 0},
        {R"({"items_animation": [{"itemid": "ItemId_Happy", "attrs": 1}, )" + plate + "]}",
         "items_animation[0].attrs is 1, not a list", 0, 2, 0},
        {R"({"items_animation": [{"itemid": "ItemId_Happy"}, )" + plate + "]}", "items_animation[0].attrs is missing",
         0, 2, 0},
        {R"({"scence_animation": [{"sence_id": 1, "attrs": []}]})", "scence_animation[0].attrs is an empty list", 0, 0,
         0},
        {R"({"scence_animation": [{"sence_id": 1, "attrs": 1}]})", "scence_animation[0].attrs is 1, not a list", 0, 0,
         0},
        // The first entry of an id keeps it.
        {R"({"items_animation": [)" + happy + ", " + plate + ", " + happy.substr(0, happy.size() - 1) +
             R"(, "zorder": 1}]})",
         "items_animation[2] is 1, as items_animation[0] is", 1, 2, 0},
        {R"({"items_animation": [)" + plate + ", " + happy + ", " +
             R"({"itemid": "ItemId_ManDoorPlate", "attrs": [{"position": "{5,6}"}]}]})",
         "items_animation[2] is 2, as items_animation[0] is", 1, 2, 0},
        {R"({"scence_animation": [)" + scene + R"(, {"sence_id": 1, "attrs": [{}, {}]}]})",
         "scence_animation[1] is 1, as scence_animation[0] is", 0, 0, 1},
        // Told in one line however much of the file is left out.
        {R"({"items_animation": [{"itemid": "ItemId_Happy", "attrs": 1}, {"itemid": "ItemId_ManDoorPlate"}],
             "scence_animation": 1})",
         "items_animation[0].attrs is 1, not a list; it is left out, and 2 more like it", 0, 0, 0},
    };
    Utils::AnimationConfigUtils& placements = Utils::AnimationConfigUtils::shareAnimationConfigUtils();
    for (const Case& one : cases) {
        SCOPED_TRACE(one.file);
        const std::string places = test::writeFile("places.conf", one.file);
        Korvlib::ConfigManager::sharedConfigManager().clearAllCache();
        test::expectError(fmt::format("{}: {}", places, one.named));
        const std::size_t before = test::errorsLogged().size();
        placements.addAnimationAttr(places);
        EXPECT_EQ(test::errorsLogged().size(), before + 1);
        EXPECT_EQ(placements.getItemAnimationAttrList(_item_id::HappyCandy).size(), one.happy);
        EXPECT_EQ(placements.getItemAnimationAttrList(_item_id::ManDoorPlate).size(), one.plate);
        EXPECT_EQ(placements.getSceneAnimationAttrList(Utils::ANIMATION_ID::WrongPool).size(), one.wrongPool);
        placements.removeAnimationAttr(places);
    }
}

// The load that needs a group names what it lacks, in the refusal of its stage; the preload ahead of it gives that to
// its caller unlogged, and the unload after it says nothing.
TEST_F(Widgets, APreloadAndAnUnloadDoNotNameWhatAGroupLacks) {
    const std::string absentPicture = test::writeFile(
        "pictures.conf", R"({"image": {"root_path": "img/GameScene/", "elements": ["absent.png", "combo.png"]}})");
    const std::string absentGroup = (test::scratchFolder() / "absent.conf").string();
    const std::pair<std::string, std::string> cases[]{{absentPicture, "img/GameScene/absent.png"},
                                                      {absentGroup, absentGroup}};
    for (const auto& [group, lacking] : cases) {
        SCOPED_TRACE(group);
        const std::optional<MissingAsset> missing = Utils::ResourceManager::loadPicturesIfPresent(group);
        ASSERT_TRUE(missing);
        EXPECT_EQ(missing->file(), lacking);
        EXPECT_THROW(Utils::ResourceManager::loadResource(group), MissingAsset);
        Utils::ResourceManager::unloadResource(group);
        EXPECT_TRUE(test::errorsLogged().empty());
    }
    EXPECT_FALSE(TextureCache::shared().find("img/GameScene/combo.png"));
    EXPECT_FALSE(Utils::ResourceManager::loadPicturesIfPresent("conf/Stage/resource/common.conf"));
}

TEST_F(Widgets, AGroupWithoutARootIsNotLoadedButIsUnloadedByItsBareNames) {
    test::writeFile("places.conf", R"({"scence_animation": [{"sence_id": -1, "attrs": [{"position": "{96,10}"}]}]})");
    const std::string places = (test::scratchFolder() / "places.conf").string();
    const auto placed = [] {
        return Utils::AnimationConfigUtils::shareAnimationConfigUtils()
            .getSceneAnimationAttrList(Utils::ANIMATION_ID::Decorations)
            .size();
    };
    const auto writeGroup = [&](std::string_view sound) {
        return test::writeFile("group.conf",
                               fmt::format(R"({{"armature_config": {{"root_path": "", "elements": ["{}"]}},
            "image": {{"elements": ["absent.png"]}}, "audio_sfx": "{}"}})",
                                           places, sound));
    };
    const std::string group = writeGroup("Sound/bg_ui.mp3").string();
    Utils::AudioManager& audio = Utils::AudioManager::sharedAudioManager();

    const Model::ResourceConfig listed = Utils::ResourceManager::loadResource(group);
    EXPECT_THAT(listed.armatureConfigs.elements, ElementsAre(places));
    EXPECT_THAT(listed.images.elements, testing::IsEmpty());
    EXPECT_EQ(placed(), 0u);
    EXPECT_EQ(audio.getCurStageSfx(), "Sound/bg_ui.mp3");

    // The group stays cached until it is unloaded, which takes its bare names, and leaves the sound.
    writeGroup("");
    Utils::ResourceManager::loadResource(group);
    EXPECT_EQ(audio.getCurStageSfx(), "Sound/bg_ui.mp3");
    Utils::ResourceUtils::loadAnimationConfigIfPresent(places);
    ASSERT_EQ(placed(), 1u);
    Utils::ResourceManager::unloadResource(group);
    EXPECT_EQ(placed(), 0u);
    EXPECT_EQ(audio.getCurStageSfx(), "Sound/bg_ui.mp3");
    Utils::ResourceManager::loadResource(group);
    EXPECT_EQ(audio.getCurStageSfx(), "");
}

// A stage is whole without its ambience: a sound that is not there is named once, with the group's place.
TEST_F(Widgets, AGroupWhoseSoundIsMissingNamesItOnceAndPlaysWithoutIt) {
    const std::string group = test::writeFile("quiet.conf", R"({"audio_sfx": "Sound/none.mp3"})").string();
    test::expectError(fmt::format("Sound/none.mp3 is missing or damaged (named in {}, audio_sfx)", group));
    Utils::AudioManager& audio = Utils::AudioManager::sharedAudioManager();
    audio.setCurStageSfx("waves.ogg");
    EXPECT_NO_THROW(Utils::ResourceManager::loadResource(group));
    EXPECT_EQ(audio.getCurStageSfx(), "");
}

// A group of baked assets that lists, before the first element of one kind, one that is not there.
TEST_F(Widgets, AGroupFailsOnAMissingPictureOrShapeAndLoadsWhatIsThere) {
    struct Case {
        const char* kind;
        const char* root;
        const char* present;
        bool required; // Whether a missing element of the kind fails the group.
    };
    constexpr std::array kCases{
        Case{"armature", "armature/GameScene/", "items", true}, // Which the placements show.
        Case{"image", "img/GameScene/", "combo.png", true},
        Case{"plist", "img/", "Items.plist", true},
        Case{"armature_config", "conf/Stage/animation/", "items.conf", false},
        Case{"pes", "conf/Stage/shapes/", "hud.plist", true},
    };
    Utils::AudioManager& audio = Utils::AudioManager::sharedAudioManager();
    for (const Case& damaged : kCases) {
        SCOPED_TRACE(damaged.kind);
        std::string listed;
        for (const Case& kind : kCases) {
            const bool isDamaged = &kind == &damaged;
            listed += fmt::format(R"("{}": {{"root_path": "{}", "elements": [{}"{}"]}}, )", kind.kind, kind.root,
                                  isDamaged ? "\"absent\", " : "", kind.present);
        }
        const std::string group = test::writeFile(fmt::format("{}.conf", damaged.kind),
                                                  fmt::format(R"({{{}"audio_sfx": "Sound/bg_ui.mp3"}})", listed))
                                      .string();
        const std::string absent = std::string(damaged.root) + "absent";
        const std::string place = fmt::format("named in {}, {}.elements[0]", group, damaged.kind);
        // Missing placements are named once, with the place that lists them; a missing required element is the
        // group's refusal, which its caller tells.
        if (!damaged.required)
            test::expectError(place);
        audio.setCurStageSfx("");

        if (damaged.required) {
            try {
                Utils::ResourceManager::loadResource(group);
                ADD_FAILURE() << "The group was loaded";
            } catch (const MissingAsset& missing) {
                EXPECT_THAT(missing.file(), testing::StartsWith(absent)); // An armature's names its sheet.
                // And the place that lists it.
                EXPECT_THAT(missing.what(), testing::HasSubstr(place));
            }
            EXPECT_EQ(audio.getCurStageSfx(), "");
        } else {
            EXPECT_NO_THROW(Utils::ResourceManager::loadResource(group));
            EXPECT_EQ(audio.getCurStageSfx(), "Sound/bg_ui.mp3");
        }
        // What was there is loaded past what is missing, and unloaded with the group.
        EXPECT_TRUE(TextureCache::shared().find("img/GameScene/combo.png"));
        EXPECT_TRUE(SpriteFrameCache::shared().find("DoubleScoreItemBuff.png"));
        Utils::ResourceManager::unloadResource(group);
        EXPECT_FALSE(TextureCache::shared().find("img/GameScene/combo.png"));
        if (!damaged.required) { // Neither the unload nor anything else names them again.
            const std::vector<std::string> errors = test::errorsLogged();
            EXPECT_EQ(std::ranges::count_if(
                          errors, [&](const std::string& line) { return line.find(absent) != std::string::npos; }),
                      1);
        }
    }

    try {
        Utils::ResourceManager::loadResource("absent.conf");
        ADD_FAILURE() << "A group without its file was loaded";
    } catch (const MissingAsset& missing) {
        EXPECT_EQ(missing.file(), "absent.conf");
    }
}

// A root or an element that is not a name would load what lies at another path, or the folder itself.
TEST_F(Widgets, AGroupThatListsWhatIsNoFileNameIsRefusedWithThePlace) {
    const std::pair<const char*, const char*> faults[] = {
        {R"({"image": {"root_path": 7, "elements": ["a.png"]}})", "image.root_path is not a folder's name"},
        {R"({"image": {"root_path": "img/", "elements": "a.png"}})", "image.elements is not a list"},
        {R"({"plist": {"root_path": "img/", "elements": ["Items.plist", 30]}})",
         "plist.elements[1] is not a file's name"},
        {R"({"pes": {"root_path": "conf/", "elements": [""]}})", "pes.elements[0] is not a file's name"},
        {R"({"audio_sfx": ["Sound/bg_ui.mp3"]})", "audio_sfx is not a sound's name"},
    };
    for (const auto& [listed, detail] : faults) {
        const std::string group = test::writeFile("malformed.conf", listed).string();
        Korvlib::ConfigManager::sharedConfigManager().removeCache(group);
        EXPECT_EQ(test::refusal([&] { Utils::ResourceManager::loadResource(group); }),
                  fmt::format("{} is missing or damaged ({})", group, detail));
    }
}

// Two groups that list one picture each keep it: the first to be unloaded leaves it to the other.
TEST_F(Widgets, APictureThatTwoGroupsListStaysUntilBothAreUnloaded) {
    const std::string listing = R"({"image": {"root_path": "img/GameScene/", "elements": ["combo.png"]}})";
    const std::string common = test::writeFile("common.conf", listing).string();
    const std::string stage = test::writeFile("stage.conf", listing).string();
    TextureCache& cache = TextureCache::shared();
    Utils::ResourceManager::loadResource(common);
    Utils::ResourceManager::loadResource(stage);
    const Texture* picture = cache.find("img/GameScene/combo.png");
    ASSERT_NE(picture, nullptr);

    Utils::ResourceManager::unloadResource(common);
    cache.removeUnused();
    EXPECT_EQ(cache.find("img/GameScene/combo.png"), picture);
    Utils::ResourceManager::unloadResource(stage);
    EXPECT_EQ(cache.find("img/GameScene/combo.png"), nullptr);
}

// A group whose element leads back to the group, itself or through the sheet that it lists, is refused at the place
// that closes the loop, in one line; placements that would be the group itself are left out as missing ones are, and
// told once however often the group is loaded. An element reaches the group from the folder of another kind as well.
// A stage is whole without its ambience: a sound that is not there, or cut short, is named once in a run, however often
// its group loads, and not again as it plays.
TEST_F(Widgets, AGroupsAmbienceThatIsNotThereIsNamedOnce) {
    const std::string whole = engine::files::read("Sound/sfx_stage_pirate.mp3").value();
    const std::string cut = test::writeFile("cut.mp3", whole.substr(0, whole.size() / 2)).string();
    const std::pair<std::string, std::string> cases[] = {
        {"Sound/absent.mp3",
         "Sound/absent.mp3 is missing or damaged (named in {}, audio_sfx); the stage plays without it"},
        {cut, cut + " is missing or damaged (it is cut short, to 69365 of the 138731 bytes that its first frame "
                    "declares; named in {}, audio_sfx); the stage plays what there is of it"},
    };
    for (const auto& [sound, line] : cases) {
        SCOPED_TRACE(sound);
        const std::size_t told = test::errorsLogged().size();
        const std::string group =
            test::writeFile("quiet.conf", fmt::format(R"({{"audio_sfx": "{}"}})", sound)).string();
        test::expectError(fmt::format(fmt::runtime(line), group));
        for (int load = 0; load < 2; ++load) {
            Utils::ResourceManager::loadResource(group);
            Utils::AudioManager::sharedAudioManager().playEffect(sound);
            Utils::ResourceManager::unloadResource(group);
        }
        EXPECT_EQ(test::errorsLogged().size(), told + 1);
    }
    // Against the list of installed files, the cut is a file that is not as it was installed.
    test::useScratchAssets();
    test::writeFile("Sound/sfx_stage_pirate.mp3", whole.substr(0, whole.size() / 2));
    const std::string group = test::writeFile("pirate.conf", R"({"audio_sfx": "Sound/sfx_stage_pirate.mp3"})").string();
    test::expectError(fmt::format("Sound/sfx_stage_pirate.mp3 is missing or damaged (it is not the file that was "
                                  "installed; named in {}, audio_sfx); the stage plays without it",
                                  group));
    Utils::ResourceManager::loadResource(group);
    EXPECT_EQ(Utils::AudioManager::sharedAudioManager().getCurStageSfx(), "");
    Utils::AudioManager::sharedAudioManager().playEffect("Sound/sfx_stage_pirate.mp3");
    EXPECT_EQ(test::errorsLogged().size(), 3u);
}

TEST_F(Widgets, AGroupThatLeadsBackToItselfIsRefusedAtThePlaceThatClosesTheLoop) {
    const std::string folder = test::scratchFolder().string() + "/";
    std::filesystem::create_directories(test::scratchFolder() / "animation");
    const std::string group = folder + "group.conf";
    test::writeFile("loop.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>texture</key><string>group.conf</string><key>frames</key><dict/></dict></plist>
)");
    struct Case {
        const char* kind;
        const char* element;
        std::string refusal;             // Empty when the group loads without the element.
        const char* root = "";           // Within the scratch folder.
        const char* file = "group.conf"; // The group, in the scratch folder.
    };
    const Case cases[] = {
        {"plist", "group.conf", fmt::format("{} is missing or damaged (it names itself, at plist.elements[0])", group)},
        {"image", "group.conf", fmt::format("{} is missing or damaged (it names itself, at image.elements[0])", group)},
        {"plist", "loop.plist",
         fmt::format("{} is missing or damaged (it leads back to itself: {}loop.plist names it again, at texture)",
                     group, folder)},
        {"armature_config", "placed.conf", "", "", "placed.conf"},
        {"plist", "../group.conf",
         fmt::format("{} is missing or damaged (it names itself, at plist.elements[0])", group), "animation/"},
        {"armature_config", "../across.conf", "", "animation/", "across.conf"},
    };
    for (const Case& loop : cases) {
        SCOPED_TRACE(fmt::format("{} {}", loop.kind, loop.element));
        const std::string file = folder + loop.file;
        test::writeFile(loop.file, fmt::format(R"({{"{}": {{"root_path": "{}{}", "elements": ["{}"]}}}})", loop.kind,
                                               folder, loop.root, loop.element));
        Korvlib::ConfigManager::sharedConfigManager().clearAllCache();
        const std::size_t before = test::errorsLogged().size();
        if (loop.refusal.empty()) {
            test::expectError(fmt::format("{} is missing or damaged (it names itself, at armature_config.elements[0]); "
                                          "its placements are left out",
                                          file));
            EXPECT_NO_THROW(Utils::ResourceManager::loadResource(file));
            Utils::ResourceManager::unloadResource(file);
            EXPECT_NO_THROW(Utils::ResourceManager::loadResource(file));
            EXPECT_EQ(test::errorsLogged().size(), before + 1);
        } else {
            EXPECT_EQ(test::refusal([&] { Utils::ResourceManager::loadResource(file); }), loop.refusal);
            EXPECT_EQ(test::errorsLogged().size(), before);
        }
        Utils::ResourceManager::unloadResource(file);
    }
    // Nothing of the chain is left held: the group loads again once it is whole.
    test::writeFile("group.conf", R"({"plist": {"root_path": "img/", "elements": ["Items.plist"]}})");
    Korvlib::ConfigManager::sharedConfigManager().clearAllCache();
    EXPECT_NO_THROW(Utils::ResourceManager::loadResource(group));
}

// Placements that show an armature which no group loaded so far holds are refused in one line that names them and the
// group, however often the group is loaded, and none of them is kept; a group's own armatures are loaded ahead of them.
TEST_F(Widgets, PlacementsOfAnArmatureThatNoGroupHoldsAreLeftOutInOneLine) {
    const std::string folder = test::scratchFolder().string() + "/";
    const std::string places = test::writeFile(
        "places.conf",
        R"({"scence_animation": [{"sence_id": -1, "attrs": [{"position": "{96,10}", "armname": "no_such"}]}]})");
    const std::string group = test::writeFile(
        "group.conf",
        fmt::format(R"({{"armature_config": {{"root_path": "{}", "elements": ["places.conf"]}}}})", folder));
    Korvlib::ConfigManager::sharedConfigManager().clearAllCache();
    const std::size_t before = test::errorsLogged().size();
    test::expectError(fmt::format("{} is missing or damaged (it places \"no_such\", which no armature holds; named in "
                                  "{}, armature_config.elements[0]); its placements are left out",
                                  places, group));
    for (int load = 0; load < 2; ++load) {
        EXPECT_NO_THROW(Utils::ResourceManager::loadResource(group));
        EXPECT_THAT(Utils::AnimationConfigUtils::shareAnimationConfigUtils().getSceneAnimationAttrList(
                        Utils::ANIMATION_ID::Decorations),
                    testing::IsEmpty());
        Utils::ResourceManager::unloadResource(group);
    }
    EXPECT_EQ(test::errorsLogged().size(), before + 1);
    // The installed groups place only what they hold.
    for (const char* installed : {"conf/Stage/resource/common.conf", "conf/Stage/resource/alien.conf"}) {
        EXPECT_NO_THROW(Utils::ResourceManager::loadResource(installed));
        Utils::ResourceManager::unloadResource(installed);
    }
    EXPECT_EQ(test::errorsLogged().size(), before + 1);
}

// The plain loaders name what is missing; those that may load nothing say whether they did.
TEST_F(Widgets, ThePictureLoadersThrowForWhatIsMissingOrSayWhetherItIsThere) {
    using Utils::ResourceUtils;
    test::expectError("absent");
    const auto missingFile = [](auto load, const std::string& file) {
        try {
            load(file);
        } catch (const MissingAsset& missing) {
            return missing.file();
        }
        return std::string("(loaded)");
    };
    EXPECT_NO_THROW(ResourceUtils::loadArmature("armature/GameScene/duck"));
    EXPECT_TRUE(ArmatureCache::shared().find("duck"));
    EXPECT_EQ(missingFile(ResourceUtils::loadArmature, "armature/GameScene/absent"), "armature/GameScene/absent.plist");
    EXPECT_NO_THROW(ResourceUtils::loadImage("img/GameScene/combo.png", "a group"));
    EXPECT_EQ(missingFile([](const std::string& file) { ResourceUtils::loadImage(file, "a group"); },
                          "img/GameScene/absent.png"),
              "img/GameScene/absent.png");
    EXPECT_NO_THROW(ResourceUtils::loadTexturePacker("img/Items.plist"));
    EXPECT_EQ(missingFile(ResourceUtils::loadTexturePacker, "img/absent.plist"), "img/absent.plist");
    EXPECT_EQ(missingFile(ResourceUtils::loadPES, "conf/Stage/shapes/absent.plist"), "conf/Stage/shapes/absent.plist");

    EXPECT_TRUE(ResourceUtils::loadArmatureIfPresent("armature/GameScene/duck"));
    EXPECT_FALSE(ResourceUtils::loadArmatureIfPresent("armature/GameScene/absent"));
    EXPECT_TRUE(ResourceUtils::loadTexturePackerIfPresent("img/Items.plist"));
    EXPECT_FALSE(ResourceUtils::loadTexturePackerIfPresent("img/absent.plist"));
}

} // namespace
