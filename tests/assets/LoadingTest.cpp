// Every asset goes through the game's own loader, which logs an error for whatever it names in vain. Sounds have
// SoundFilesTest, and the movements of armatures RigTest.
#include "assets/Catalogue.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/core/MissingAsset.h"
#include "engine/io/Files.h"
#include "engine/layout/LayoutReader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Typeface.h"
#include "engine/text/Utf8.h"
#include "korvlib/config/ConfigManager.h"
#include "korvlib/config/Json.h"
#include "rules/stages/RegularStage.h"
#include "rules/stages/StageFactory.h"
#include "support_game/Scenario.h"
#include "ui/resources/ResourceManager.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace engine;
using namespace test;
using Data::StageInfo;
using Korvlib::Json;
using Utils::ResourceManager;

namespace {

Json readJson(std::string_view file) {
    return Json::parse(files::readRequired(file));
}

// Searches objects and arrays to any depth, in the order of the file. In {"armname": "a", "x":
// [{"armname": "b"}]} the key armname finds a, then b. A value that is found is not searched
// further.
void collectValues(const Json& json, std::string_view key, std::vector<Json>& found) {
    for (const auto& [name, value] : json.members())
        name == key ? found.push_back(value) : collectValues(value, key, found);
    for (const Json& element : json.elements())
        collectValues(element, key, found);
}

class Assets : public Scenario {
protected:
    // Members are initialised before this body runs, so the catalogue is read before the game is
    // launched.
    Assets() { launchEmpty(); }

    const Catalogue all;
};

// The expectations do not stop the test, so one run names each asset that fails. Sheets and bitmap
// fonts report failure by throwing, typefaces and particles by an empty result, which is why the
// checks differ.
TEST_F(Assets, PicturesSheetsFontsAndParticlesLoad) {
    for (const char* extension : {".png", ".jpg"}) {
        for (const std::string& file : all.filesLike("", extension)) {
            std::string fault;
            EXPECT_TRUE(Image::decode(files::read(file).value(), &fault)) << file << ": " << fault;
        }
    }
    for (const std::string& sheet : all.sheets)
        EXPECT_NO_THROW(SpriteFrameCache::shared().addSheet(sheet)) << sheet;
    for (const std::string& font : all.filesLike("", ".fnt"))
        EXPECT_NO_THROW(BitmapFont::load(font)) << font;
    for (const std::string& font : all.filesLike("", ".ttf"))
        EXPECT_TRUE(Typeface::find(font)) << font;
    for (const std::string& file : all.particles)
        EXPECT_TRUE(ParticleSystem::fromFile(file)) << file;
}

// The frames that the game allows, from 4:3 to 16:9. Where a layout puts a thing follows the width of the frame in a
// straight line, so a button that both ends of the range show is shown by every frame between them.
class LayoutsOnEveryScreen : public Scenario, public testing::WithParamInterface<PixelSize> {
protected:
    LayoutsOnEveryScreen() : Scenario(GetParam()) { launchEmpty(); }

    const Catalogue all;
};

// The size becomes part of the test's name, as in 1024x768. GoogleTest accepts only letters,
// digits and underscores there, and wants each name once, so no two frames may have the same size.
INSTANTIATE_TEST_SUITE_P(Assets, LayoutsOnEveryScreen,
                         testing::Values(PixelSize{1024, 768}, PixelSize{1920, 1080}, dev::kPhoneFrameSize),
                         [](const auto& frame) { return fmt::format("{}x{}", frame.param.width, frame.param.height); });

// A layout that others include may need their values, and is loaded through them.
TEST_P(LayoutsOnEveryScreen, LayoutsLoad) {
    // Starts from all the layouts and strikes out each one that another includes, at whatever
    // depth the include stands. Erasing a name twice does no harm.
    Names outermost = all.layouts;
    for (const std::string& layout : all.layouts) {
        pugi::xml_document document;
        document.load_file(files::resolve(layout + ".xml").c_str());
        for (const pugi::xpath_node& include : document.select_nodes("//include"))
            outermost.erase(include.node().attribute("file").value());
    }
    // If layouts included each other in a ring, nothing might be left, and the loop below would
    // pass without loading anything.
    ASSERT_FALSE(outermost.empty());
    for (const std::string& layout : outermost)
        EXPECT_NO_THROW(LayoutReader::shared().load(layout)) << layout;
}

// A round may use armatures from the common group as well as its own, so both groups are loaded
// before the round's names are looked up in them.
TEST_F(Assets, EachRoundsGroupHoldsWhatItsPlacementsName) {
    const std::vector<Json> rounds = readJson("conf/Stage/stages.conf").elements();
    ASSERT_EQ(std::ssize(rounds), StageInfo::kRoundCount);
    for (const Json& round : rounds) {
        const std::string groups[]{"conf/Stage/resource/common.conf", round["resource"].asString()};
        SCOPED_TRACE(groups[1]);
        for (const std::string& file : groups) {
            const Model::ResourceConfig group = ResourceManager::loadResource(file);
            // Only the round's own group has to name an ambience that exists; the common group is
            // let off.
            EXPECT_TRUE(file == groups[0] || all.files.contains(group.audioSfx)) << "the ambience";

            std::vector<Json> names;
            for (const std::string& placements : group.armatureConfigs.elements)
                collectValues(readJson(group.armatureConfigs.root + placements), "armname", names);
            for (const Json& name : names)
                EXPECT_TRUE(ArmatureCache::shared().find(name.asString())) << name.asString();
        }
        // A fresh game for each round, so that armatures loaded for one are not there to satisfy
        // the next. The last pass launches again too, which leaves the fixture with a running
        // game, as it began.
        quit();
        launchEmpty();
    }
}

TEST_F(Assets, EveryStageHasItsWaves) {
    for (int round = 0; round < StageInfo::kRoundCount; ++round) {
        for (int section = 0; section < StageInfo::kSectionCount; ++section)
            EXPECT_TRUE(Model::StageFactory::createStage({round, section}));
    }
}

// Whole files are checked, not just the strings a player sees, so a character in a key or a
// comment of a configuration or layout needs a glyph too. The map's key is only there to say where
// a character stands.
TEST_F(Assets, EveryCharacterOfTheTextsHasAGlyph) {
    std::map<std::string, std::string> texts = all.texts;
    for (const std::string& file : all.filesLike("conf/", ""))
        texts[file] = files::read(file).value();
    for (const std::string& layout : all.layouts)
        texts[layout] = files::read(layout + ".xml").value();

    const Typeface& font = *Typeface::find(kTextFont);
    for (const auto& [place, text] : texts) {
        // Control characters such as tabs and line breaks come before the space and need no glyph.
        for (const char32_t character : utf8::decode(text))
            EXPECT_TRUE(character < U' ' || font.hasGlyph(character)) << place << ": " << utf8::encode({&character, 1});
    }
}

// Mapped, a font would count in the game's memory each page that its glyphs touch, and the cached pages around them.
TEST_F(Assets, AFontIsReadAsItIsNeededNotMapped) {
    for (const std::string_view file : {kTextFont, std::string_view("fonts/title.ttf")}) {
        constexpr float kPixelsPerEm = 40;
        // Drawing a glyph makes sure that the font has really been read before the mappings are
        // looked at; some coverage above 0 shows that the glyph was not blank.
        const GlyphImage water = Typeface::load(file).rasterize(U'\u6c34', kPixelsPerEm, 0);
        EXPECT_TRUE(std::ranges::any_of(water.coverage, [](std::uint8_t covered) { return covered > 0; })) << file;
        std::ifstream maps("/proc/self/maps");
        const std::string name = std::filesystem::path(file).filename().string();
        // Each line describes one mapping and ends with the path of its file, if it has one, so
        // looking for the bare file name is enough.
        for (std::string line; std::getline(maps, line);)
            EXPECT_THAT(line, testing::Not(testing::HasSubstr(name)));
    }
}

// Each kind of file through the loader that the game uses for it: one that is absent, and one of which only the first
// half arrived.
TEST_F(Assets, AMissingOrCutShortFileIsNamed) {
    // Picks the first two names that qualify: one file to remove and one to cut short. With fewer
    // than two, at() throws and the test fails instead of skipping the kind.
    const auto twoOf = [](const auto& names, std::string_view suffix = "") {
        std::vector<std::string> files;
        for (const std::string& name : names) {
            if (name != kTextFont) // Open already, and for good.
                files.push_back(name + std::string(suffix));
        }
        return std::array{files.at(0), files.at(1)};
    };
    // The files on disk need their extension, while the loaders of layouts and armatures add it
    // themselves, so a/b.xml is loaded as a/b.
    const auto withoutExtension = [](const std::string& file) {
        return std::filesystem::path(file).replace_extension().string();
    };
    const auto draw = [&](const std::string& file) {
        scene().addChild(Sprite::fromFile(file));
        // The screenshot has the picture drawn, so the test covers its way to the screen and not
        // only the making of the sprite.
        screenshot();
    };
    const struct {
        std::array<std::string, 2> files;
        std::function<void(const std::string&)> load;
    } kinds[]{
        {twoOf(all.filesLike("img/", ".png")), draw},
        {twoOf(all.filesLike("img/", ".jpg")), draw},
        {twoOf(all.sheets), [](const std::string& file) { SpriteFrameCache::shared().addSheet(file); }},
        {twoOf(all.particles), [](const std::string& file) { ParticleSystem::fromFile(file); }},
        {twoOf(all.filesLike("fonts/", ".fnt")), [](const std::string& file) { BitmapFont::load(file); }},
        {twoOf(all.filesLike("fonts/", ".ttf")), [](const std::string& file) { Typeface::find(file); }},
        {twoOf(all.layouts, ".xml"),
         [&](const std::string& file) { LayoutReader::shared().load<Node>(withoutExtension(file)); }},
        {twoOf(all.armatureSets, ".xml"),
         [&](const std::string& file) { ArmatureCache::shared().add(withoutExtension(file)); }},
        {twoOf(all.filesLike("conf/", ".conf")),
         [](const std::string& file) { Korvlib::ConfigManager::sharedConfigManager().readConfIfPresent(file); }},
        {twoOf(all.filesLike("Sound/", ".mp3")),
         [](const std::string& file) { AudioEngine::shared().preloadEffect(file); }},
    };

    // From here on files are removed and overwritten, so this has to come before the loop. The
    // names above were already chosen from the full catalogue.
    test::useScratchAssets();
    for (const auto& [files, load] : kinds) {
        const auto& [missing, cutShort] = files;
        const std::string whole = files::read(cutShort).value();
        std::filesystem::remove(scratchFolder() / missing);
        // Of 1001 bytes the first 500 stay, since the division rounds down.
        writeFile(cutShort, std::string_view(whole).substr(0, whole.size() / 2));
        // Named in the log, or by the refusal, which the screen that asked then logs.
        for (const std::string& file : files) {
            // Stands before the load, because the error is logged during it or in the handler
            // below.
            expectError(file);
            try {
                load(file);
            } catch (const MissingAsset& missing) {
                engine::log::error("{}", missing.what());
            }
        }
        // Both files are put back before the next kind, whose own file may need them, as a sheet
        // needs its picture. Otherwise an error could name the wrong file.
        writeFile(cutShort, whole);
        // The scratch copy is gone, so the bytes come from the program's own asset folder, by full
        // path.
        writeFile(missing, files::read((files::assetFolderOfProgram() / missing).string()).value());
    }
}

} // namespace
