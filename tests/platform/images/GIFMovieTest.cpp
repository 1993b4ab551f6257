/*
 * Composes small GIF files with GifFile and compares what GIFMovie makes of them, each frame being
 * spelt as a string with one letter for a pixel, row by row from the top. Most tests hand a file
 * to framesOf, which creates the movie and collects its frames. The others ask the movie directly
 * about durations, about the passing of time, or whether it accepts a file at all. A refused file
 * shows as a null movie.
 */
#include "platform/images/gif/GIFMovie.h"

#include "platform/images/GifFile.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_view_literals;
using test::GifFile;
using testing::ElementsAre;

// The disposal values of the GIF format, which say what happens to an image's area before the next
// image is drawn. GifFile shifts them into their place in the control block.
constexpr int kKeep = 1;
constexpr int kToBackground = 2;
constexpr int kToPrevious = 3;

// One letter for each pixel, and "." for a transparent one.
std::string spell(const Bitmap* bitmap) {
    std::string text;
    // The order matters: transparency comes first, and white before red, since white has a red
    // part as well.
    for (const engine::Color pixel : bitmap->getRGBA())
        text += !pixel.a ? '.' : pixel == engine::kWhite ? 'w' : pixel.r ? 'r' : pixel.g ? 'g' : pixel.b ? 'b' : 'k';
    return text;
}

// Also checks that a frame looks the same when it is jumped to as when it is played to.
std::vector<std::string> framesOf(const GifFile& file) {
    // A refused file gives no frames, so a test that expects some fails on the comparison and not
    // on a null pointer.
    const auto movie = GIFMovie::create(file.bytes());
    std::vector<std::string> frames;
    for (int index = 0; movie && index < movie->getGifCount(); ++index) {
        frames.push_back(spell(movie->getGifFrameByIndex(index).bitmap));
        // A new movie for each index has drawn nothing yet, so it must work out the earlier images
        // and their disposal by itself.
        EXPECT_EQ(spell(GIFMovie::create(file.bytes())->getGifFrameByIndex(index).bitmap), frames.back());
    }
    return frames;
}

TEST(GIFMovie, RecognisesTheThreeSignatures) {
    // Only the first six characters count, and what follows them is ignored. "GIF89" is one too
    // short.
    for (const char* start : {"GIF87a", "GIF89a...", "GIFVER"})
        EXPECT_TRUE(GifUtils::isGifFile(start)) << start;
    for (const char* start : {"", "GIF89", "GIF88a", "\x89PNG\r\n"})
        EXPECT_FALSE(GifUtils::isGifFile(start)) << start;
}

TEST(GIFMovie, DisposesOfEachImageAsItAsks) {
    GifFile file(3, 2);
    file.control({.disposal = kKeep}).image(0, 0, 3, 2, "rrrrrr");
    file.control({.disposal = kToBackground}).image(1, 1, 2, 1, "gg");
    file.control({.disposal = kToPrevious}).image(0, 0, 2, 1, "bb");
    file.control({.disposal = kToBackground, .transparent = 'w'}).image(0, 0, 1, 2, "wg");

    // Image 2 puts gg into the lower row, and its disposal leaves background there, which is
    // white. Image 3 covers the first two pixels with blue, and its disposal brings the red back,
    // leaving "rrrrww". In image 4 the w is transparent, so only the g below it is painted.
    EXPECT_THAT(framesOf(file), ElementsAre("rrrrrr", "rrrrgg", "bbrrww", "rrrgww"));
}

TEST(GIFMovie, KeepsItsPaintingColourToItself) {
    // The image covers just the first pixel. The second shows the background colour, but stays
    // transparent once the image names a transparent colour, even one that it never uses.
    EXPECT_THAT(framesOf(GifFile(2, 1).image(0, 0, 1, 1, "r")), ElementsAre("rw"));
    EXPECT_THAT(framesOf(GifFile(2, 1).control({.transparent = 'g'}).image(0, 0, 1, 1, "r")), ElementsAre("r."));
}

TEST(GIFMovie, PrefersAnImagesOwnColourMap) {
    // The own map holds blue and black, so indexes 0 and 1, spelt r and g, come out as those. The
    // sv keeps the zero bytes, at the first of which a plain literal would end.
    EXPECT_THAT(framesOf(GifFile(2, 1).image(0, 0, 2, 1, "rg", "\0\0\xFF\0\0\0"sv)), ElementsAre("bk"));
}

TEST(GIFMovie, IgnoresWhatLiesOutsideTheScreenOrTheColourMap) {
    // Of the 2 by 2 image at (1, 1) only the first pixel falls on the screen. The second image
    // misses the screen altogether and still counts as a frame.
    EXPECT_THAT(framesOf(GifFile(2, 2).image(1, 1, 2, 2, "rggg").image(900, 900, 1, 1, "b")),
                ElementsAre("wwwr", "wwwr"));
    // Background index 200 and pixel index 4 both lie beyond the four colours and come out
    // transparent.
    EXPECT_THAT(framesOf(GifFile(3, 1, 200).image(0, 0, 2, 1, "?g")), ElementsAre(".g."));
}

TEST(GIFMovie, ShowsNoImageForLessThanFiftyMilliseconds) {
    GifFile file(1, 1);
    // In hundredths of a second: 4 would be 40 ms and is raised to 50, while 7 gives 70.
    for (const int delay : {0, 4, 5, 7, 300})
        file.control({.delay = delay}).image(0, 0, 1, 1, "r");
    file.image(0, 0, 1, 1, "r");
    file.raw("\x21\xF9\x01\0\0"sv).image(0, 0, 1, 1, "r"); // A control block too short to hold a delay.

    const auto movie = GIFMovie::create(file.bytes());
    std::vector<unsigned> delays;
    // Ends at the first index past the last image, for which the bitmap is null.
    for (int index = 0; movie->getGifFrameByIndex(index).bitmap; ++index)
        delays.push_back(movie->getGifFrameByIndex(index).duration);
    EXPECT_THAT(delays, ElementsAre(50, 50, 50, 70, 3000, 50, 50));
    EXPECT_EQ(movie->duration(), 3320u);
}

TEST(GIFMovie, FollowsTimeAndLoops) {
    const auto movie =
        GIFMovie::create(GifFile(2, 1).control({}).image(0, 0, 1, 1, "r").control({}).image(1, 0, 1, 1, "g").bytes());
    EXPECT_EQ(spell(movie->bitmap()), "rw");

    // A frame gives way only when more than its 100 ms have passed. At 101 the second one starts
    // with 1 ms already used, so 99 more make exactly 100 and change nothing, and the next one
    // does.
    EXPECT_FALSE(movie->appendTime(100));
    EXPECT_TRUE(movie->appendTime(1));
    EXPECT_EQ(spell(movie->bitmap()), "rg");
    EXPECT_FALSE(movie->appendTime(99));
    EXPECT_TRUE(movie->appendTime(1));
    EXPECT_EQ(spell(movie->bitmap()), "rw");
}

TEST(GIFMovie, RefusesFilesThatClaimTooMuch) {
    // Each image claims almost 17 million pixels but brings data for one, and together they claim
    // over 1.6 billion. The limit must therefore hold for the sum as well.
    GifFile manyLargeImages(1, 1);
    for (int count = 0; count < 100; ++count)
        manyLargeImages.image(0, 0, 4096, 4096, "r");

    for (const GifFile& file :
         {GifFile(1, 1), GifFile(0, 1).image(0, 0, 1, 1, "r"), GifFile(1, 1).image(0, 0, 0, 0, ""),
          GifFile(65535, 65535).image(0, 0, 1, 1, "r"), GifFile(1, 1).image(0, 0, 40000, 40000, "r"), manyLargeImages})
        EXPECT_EQ(GIFMovie::create(file.bytes()), nullptr);
}

TEST(GIFMovie, SurvivesEveryTruncationAndEveryDamagedByte) {
    GifFile file(2, 2);
    file.control({.disposal = kToPrevious}).image(0, 0, 2, 2, "rgbw");
    file.control({.disposal = kToBackground, .transparent = 'r'}).image(1, 0, 1, 2, "rg", "\1\2\3\4\5\6");
    const std::string whole = file.image(0, 1, 1, 1, "b").bytes();

    for (std::size_t place = 0; place < whole.size(); ++place) {
        // Even the file that lacks nothing but its closing byte is refused.
        EXPECT_EQ(GIFMovie::create(whole.substr(0, place)), nullptr) << place;
        // The loop also visits the zero that ends the literal, so six values are tried at each
        // place.
        for (const char damage : "\x01\x02\x7F\x80\xFF") {
            std::string bytes = whole;
            bytes[place] = damage;
            const auto movie = GIFMovie::create(bytes);
            // A damaged file may be refused or accepted, but an accepted one must give a valid
            // bitmap for each frame it counts.
            for (int index = 0; movie && index < movie->getGifCount(); ++index)
                EXPECT_TRUE(movie->getGifFrameByIndex(index).bitmap->isValid());
        }
    }
}

} // namespace
