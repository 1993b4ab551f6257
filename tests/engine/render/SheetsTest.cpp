#include "engine/core/MissingAsset.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "support/DamagedPng.h"
#include "support/Refusals.h"
#include "support/Sandbox.h"
#include "support/ScreenTest.h"

#include <fmt/format.h>

#include <functional>

namespace engine {
namespace {

using test::refusedFile;

// A sheet of one frame, 20 x 20, of the whole picture `texture` beside it.
std::string sheetHolding(std::string_view frame, std::string_view texture) {
    return fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>texture</key><string>{}</string>
<key>frames</key><dict><key>{}</key><dict><key>rect</key><string>{{{{0,0}},{{20,20}}}}</string>
<key>offset</key><string>{{0,0}}</string><key>size</key><string>{{20,20}}</string></dict></dict>
</dict></plist>
)",
                       texture, frame);
}

void writeSheet(const std::string& plist, std::string_view frame, std::string_view texture, bool withPicture = true) {
    test::writeFile(plist, sheetHolding(frame, texture));
    if (withPicture)
        Image(20, 20, test::kRed).save(test::scratchFolder() / std::filesystem::path(plist).replace_filename(texture));
}

// The installed sheets are among the game's own, which the scratch folder holds too, so the index is read from a real
// install.
class Sheets : public test::ScreenTest {
protected:
    Sheets() {
        test::useScratchAssets();
        writeSheet("sheets/one.plist", "one/a.png", "one.png");
        writeSheet("sheets/two.plist", "b.png", "two.png");
        writeSheet("sheets/lost.plist", "lost/c.png", "lost.png", false);
        const std::string sound = sheetHolding("img/Cut/d.png", "Cut.png");
        test::writeFile("img/Cut.plist", sound.substr(0, sound.size() / 2));
        Image(20, 20, test::kRed).save(test::scratchFolder() / "img/Cut.png");
    }
};

TEST_F(Sheets, AFrameFindsTheInstalledSheetThatHoldsItAndLoadsOnlyThatPicture) {
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    EXPECT_EQ(frames.frame("b.png").size, (Size{10, 10})); // At the density of the assets.
    EXPECT_NE(TextureCache::shared().find("sheets/two.png"), nullptr);
    EXPECT_EQ(TextureCache::shared().find("sheets/one.png"), nullptr);
    EXPECT_EQ(TextureCache::shared().find("img/Common.png"), nullptr);

    EXPECT_NE(Sprite::fromFrame("one/a.png"), nullptr);
    EXPECT_NE(frames.find("img/Common/btn_ok.png"), nullptr) << "a frame of the game's own sheets";
}

// The sweep takes what the observer hears for what a place needs: the index reads every sheet, and needs none of them.
TEST_F(Sheets, OnlyTheSheetThatAFrameNeedsIsHeardOf) {
    std::vector<std::string> heard;
    files::setAssetObserver([&heard](std::string_view path) { heard.emplace_back(path); });
    SpriteFrameCache::shared().frame("b.png");
    files::setAssetObserver({});
    EXPECT_THAT(heard, testing::Contains("sheets/two.plist"));
    EXPECT_THAT(heard, testing::Not(testing::Contains("sheets/one.plist")));
}

TEST_F(Sheets, AFrameWhoseSheetCannotBeLoadedNamesTheFileAtFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"lost/c.png", "sheets/lost.png"},  // The sheet's picture is missing.
        {"img/Cut/d.png", "img/Cut.plist"}, // The sheet is cut short, so no index holds the frame.
        {"nowhere.png", "nowhere.png"},     // No sheet holds it.
    };
    for (const auto& [frame, refused] : cases) {
        EXPECT_EQ(refusedFile([&] { SpriteFrameCache::shared().frame(frame); }), refused) << frame;
        EXPECT_EQ(refusedFile([&] { Sprite::fromFrame(frame); }), refused) << frame;
    }
    test::expectError("sheets/lost.png is missing or damaged (it cannot be read; named in sheets/lost.plist");
    EXPECT_EQ(SpriteFrameCache::shared().find("lost/c.png"), nullptr);
    EXPECT_EQ(SpriteFrameCache::shared().find("nowhere.png"), nullptr);
}

// A picture looked for in a sheet that cannot be loaded is refused under the file at fault, not the picture's name; and
// however often what may go without looks for it, the file is told once.
TEST_F(Sheets, ASheetThatCannotBeLoadedIsRefusedUnderItsOwnNameAndToldOnce) {
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    for (const std::string_view picture : {"lost/c.png", "img/Cut/d.png"}) {
        const std::string refused = picture == "lost/c.png" ? "sheets/lost.png" : "img/Cut.plist";
        EXPECT_EQ(refusedFile([&] { frames.picture(picture); }), refused) << picture;
        EXPECT_EQ(refusedFile([&] { frames.checkPicture(picture); }), refused) << picture;
    }
    EXPECT_TRUE(test::errorsLogged().empty());

    test::expectError("sheets/lost.png is missing or damaged");
    for (int again = 0; again < 3; ++again) {
        EXPECT_EQ(frames.find("lost/c.png"), nullptr);
        EXPECT_EQ(frames.findPicture("lost/c.png"), nullptr);
        EXPECT_FALSE(frames.hasPicture("lost/c.png"));
        EXPECT_FALSE(frames.addSheetIfPresent("sheets/lost.plist"));
    }
    EXPECT_EQ(test::errorsLogged().size(), 1);
}

// A sheet that is gone is not in the index of the installed ones, so a name in it is no picture at all, until the sheet
// has been asked for and refused: from then on its refusal is what a name in it is refused for.
TEST_F(Sheets, ANameInASheetThatWasRefusedIsRefusedForTheSheet) {
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    EXPECT_EQ(frames.findPictureOrThrow("img/Gone/a.png"), nullptr);
    EXPECT_EQ(refusedFile([&] { frames.addSheet("img/Gone.plist"); }), "img/Gone.plist");
    EXPECT_EQ(refusedFile([&] { frames.findPictureOrThrow("img/Gone/a.png"); }), "img/Gone.plist");
    EXPECT_EQ(refusedFile([&] { frames.frame("img/Gone/a.png"); }), "img/Gone.plist");
    EXPECT_EQ(refusedFile([&] { frames.frame("img/Other/a.png"); }), "img/Other/a.png");

    // Once it is there after all, it is read.
    writeSheet("img/Gone.plist", "img/Gone/a.png", "Gone.png");
    EXPECT_NE(frames.findPictureOrThrow("img/Gone/a.png"), nullptr);
}

TEST_F(Sheets, ASheetOrPictureThatIsMissingOrDamagedIsRefusedByName) {
    test::writeFile("notes.plist", R"(<plist><dict><key>a</key><string>b</string></dict></plist>)");
    test::writeFile("cut.png", std::string("\x89PNG\r\n", 6));
    const std::pair<std::string, std::function<void()>> cases[] = {
        {"absent.plist", [] { SpriteFrameCache::shared().addSheet("absent.plist"); }},
        {"img/Cut.plist", [] { SpriteFrameCache::shared().addSheet("img/Cut.plist"); }},
        {"notes.plist", [] { SpriteFrameCache::shared().addSheet("notes.plist"); }},
        {"sheets/lost.png", [] { SpriteFrameCache::shared().addSheet("sheets/lost.plist"); }},
        {"absent.png", [] { TextureCache::shared().load("absent.png"); }},
        {"cut.png", [] { TextureCache::shared().load("cut.png"); }},
        {"cut.png", [] { SpriteFrame::fromFile("cut.png"); }},
        {"it loads", [] { SpriteFrameCache::shared().addSheet("sheets/one.plist"); }},
    };
    for (const auto& [refused, load] : cases)
        EXPECT_EQ(refusedFile(load), refused);

    // What may go without says so, and gives nothing.
    test::expectError("absent.plist");
    EXPECT_FALSE(SpriteFrameCache::shared().addSheetIfPresent("absent.plist"));
    test::expectError("absent.png");
    EXPECT_EQ(TextureCache::shared().loadIfPresent("absent.png"), nullptr);
}

// A sheet's picture that is missing or damaged is refused under its own name, with the sheet that names it: the frames
// of a picture whose header was made 1 x 1 are not the sheet's fault.
TEST_F(Sheets, ASheetsDamagedPictureIsRefusedUnderItsOwnName) {
    const std::string whole = *files::read("sheets/one.png");
    const std::pair<std::string, std::string> damages[] = {
        {whole.substr(0, 60), "cut short in the chunk IDAT at byte 33"},
        // Its data compress well, but it is small enough to be decoded where it is loaded.
        {test::withHeaderSize(whole, {1, 1}), "the decoder finds it damaged: IDAT: Too much image data"},
    };
    for (const auto& [bytes, fault] : damages) {
        test::writeFile("sheets/one.png", bytes);
        TextureCache::shared().remove("sheets/one.png");
        EXPECT_THAT(test::refusal([] { SpriteFrameCache::shared().addSheet("sheets/one.plist"); }),
                    testing::AllOf(testing::StartsWith("sheets/one.png is missing or damaged ("),
                                   testing::HasSubstr(fault),
                                   testing::EndsWith("; named in sheets/one.plist, its key texture)")));
    }
}

// A picture kept ahead by two keepers stays, through remove() and removeUnused(), until the last of them lets go; a
// keeper that keeps it again, or lets go again, counts once.
TEST_F(Sheets, AKeptPictureStaysUntilItsLastKeeperLetsGo) {
    TextureCache& cache = TextureCache::shared();
    const std::string picture = "sheets/two.png";
    const Texture* kept = &cache.keep(picture, "the stage");
    cache.keep(picture, "the stage's group");
    cache.keep(picture, "the stage");
    cache.letGo(picture, "the stage");
    cache.letGo(picture, "the stage");
    cache.remove(picture);
    cache.removeUnused();
    EXPECT_TRUE(cache.isKept(picture));
    EXPECT_EQ(cache.find(picture), kept);

    cache.letGo(picture, "the stage's group");
    EXPECT_FALSE(cache.isKept(picture));
    EXPECT_EQ(cache.find(picture), nullptr);
}

// A sheet whose picture is the sheet itself is refused as a loop, under its own name: it is not a picture that is
// damaged.
TEST_F(Sheets, ASheetThatNamesItselfAsItsPictureIsRefusedAsALoop) {
    writeSheet("sheets/self.plist", "self/a.png", "self.plist", false);
    EXPECT_EQ(test::refusal([] { SpriteFrameCache::shared().addSheet("sheets/self.plist"); }),
              "sheets/self.plist is missing or damaged (it names itself, at texture)");
    test::expectError("sheets/self.plist is missing or damaged (it names itself, at texture)");
    EXPECT_EQ(SpriteFrameCache::shared().find("self/a.png"), nullptr);
    // Once refused, the sheet is read again as a file of its own, not taken for one that is still being read.
    EXPECT_EQ(refusedFile([] { SpriteFrameCache::shared().addSheet("sheets/self.plist"); }), "sheets/self.plist");
    EXPECT_EQ(refusedFile([] { SpriteFrameCache::shared().addSheet("sheets/one.plist"); }), "it loads");
}

// A JPEG under a PNG's name that its frames fit is used as it is; one that they do not fit is the picture's fault.
TEST_F(Sheets, AJpegInAPngThatTheFramesDoNotFitIsRefusedUnderThePicturesName) {
    Image(10, 10, test::kRed).save(test::scratchFolder() / "small.jpg");
    test::writeFile("sheets/two.png", *files::read("small.jpg"));
    EXPECT_THAT(test::refusal([] { SpriteFrameCache::shared().addSheet("sheets/two.plist"); }),
                testing::AllOf(testing::StartsWith("sheets/two.png is missing or damaged (a JPEG's bytes"),
                               testing::HasSubstr("which its frames do not fit: the rect of the frame b.png is"),
                               testing::EndsWith("; named in sheets/two.plist, its key texture)")));
    EXPECT_EQ(refusedFile([] { SpriteFrameCache::shared().frame("b.png"); }), "sheets/two.png");

    Image(20, 20, test::kRed).save(test::scratchFolder() / "whole.jpg");
    test::writeFile("sheets/one.png", *files::read("whole.jpg"));
    EXPECT_NO_THROW(SpriteFrameCache::shared().addSheet("sheets/one.plist"));
}

// A frame given by name or by reference is shown, or the load throws; only "IfPresent" takes a frame that may be none,
// and then the sprite keeps what it showed.
// A frame is counted in whole pixels, and each of its numbers is read as every reader of our files reads one, in the
// same words: a fraction, a number that is no finite one, and one beyond what a texture can be are refused, naming the
// frame and the key.
TEST_F(Sheets, AFramesNumberIsRefusedInTheWordsOfEveryReader) {
    const std::pair<const char*, const char*> faults[] = {
        {"1.5", "not a whole number"},
        {"nan", "not a finite number"},
        {"1e999", "not a finite number"},
        {"-inf", "not a finite number"},
        {"2147483648", "outside -4096 to 4096"},
        {"0x10", "not a number"},
        {"", "not a number"},
    };
    const std::string sound = sheetHolding("odd.png", "odd.png");
    Image(20, 20, test::kRed).save(test::scratchFolder() / "sheets/odd.png");
    // Each damage is a sheet of its own: one that loads would otherwise be the one found by the next.
    const auto refusalWith = [&](std::string_view from, std::string_view to) {
        std::string damaged = sound;
        damaged.replace(damaged.rfind(from), from.size(), to);
        test::writeFile("sheets/odd.plist", damaged);
        SpriteFrameCache::shared().removeSheet("sheets/odd.plist");
        return test::refusal([] { SpriteFrameCache::shared().addSheet("sheets/odd.plist"); });
    };
    for (const auto& [number, words] : faults) {
        EXPECT_EQ(
            refusalWith("{0,0}</string>", fmt::format("{{{},0}}</string>", number)),
            fmt::format(R"(sheets/odd.plist is missing or damaged (the offset of the frame odd.png is "{{{},0}}", {}))",
                        number, words))
            << number;
    }
    // The rest of a frame as well; a fraction of a pixel first of all, which would draw between the pixels.
    const std::pair<const char*, const char*> elsewhere[] = {
        {"{{0,0},{20,20}}", R"(the rect of the frame odd.png is "{{0,0},{19.5,20}}", not a whole number)"},
        {"{{0,0},{20,20}}", R"(the rect of the frame odd.png is "{{0,0},{20,nan}}", not a finite number)"},
        {"{{0,0},{20,20}}", R"(the rect of the frame odd.png is "{{0,0},{20}}", not a rectangle)"},
        {"{20,20}", R"(the size of the frame odd.png is "{20.25,20}", not a whole number)"},
        {"{20,20}", R"(the size of the frame odd.png is "{20,4097}", outside 1 to 4096)"},
    };
    for (const auto& [from, refusal] : elsewhere) {
        const std::string_view to = std::string_view(refusal).substr(std::string_view(refusal).find('"') + 1);
        EXPECT_THAT(refusalWith(from, to.substr(0, to.find('"'))), testing::HasSubstr(refusal));
    }
}

TEST_F(Sheets, EachNameOfASpritesFrameHasOneContract) {
    Sprite& sprite = *Sprite::fromFrame("b.png");
    SpriteFrame* shown = sprite.frame();
    EXPECT_FALSE(sprite.setFrameIfPresent(nullptr));
    EXPECT_EQ(sprite.frame(), shown);
    EXPECT_THROW(sprite.setFrame("nowhere.png"), MissingAsset);
    EXPECT_EQ(sprite.frame(), shown);
    EXPECT_EQ(Sprite::fromFrameIfPresent(nullptr), nullptr);

    sprite.setFrame(SpriteFrameCache::shared().frame("one/a.png"));
    EXPECT_NE(sprite.frame(), shown);
    EXPECT_EQ(Sprite::fromFrame(*shown)->frame(), shown);
}

} // namespace
} // namespace engine
