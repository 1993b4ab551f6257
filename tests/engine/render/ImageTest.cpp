#include "engine/render/Image.h"

#include "engine/io/Files.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <future>
#include <utility>

namespace engine {
namespace {

using namespace test;

constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kHalfRed{255, 0, 0, 128};

// 3 x 2, so that its rows are not a power of two wide: opaque green with one half-transparent red pixel.
Image sample() {
    Image image(3, 2, kGreen);
    image.at(2, 1) = kHalfRed;
    return image;
}

// A decoded picture keeps the pixels that the decoder made rather than a copy of them. It is still a value: a copy
// owns pixels of its own, a moved-from one is empty, and one decoded on another thread can be let go on this one.
TEST(Image, ADecodedPictureIsAValueThatOwnsItsPixels) {
    for (const char* name : {"sample.png", "sample.jpg"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(sample().save(scratchFolder() / name));
        const std::string bytes = files::read((scratchFolder() / name).string()).value();
        std::optional<Image> decoded = std::async(std::launch::async, [&] { return Image::decode(bytes); }).get();
        ASSERT_TRUE(decoded);
        ASSERT_EQ(decoded->size(), (PixelSize{3, 2}));
        if (std::string_view(name).ends_with(".png")) {
            EXPECT_EQ(decoded->at(0, 0), kGreen);
            EXPECT_EQ(decoded->at(2, 1), kHalfRed);
        }

        Image copy = *decoded;
        copy.at(0, 0) = kBlue;
        EXPECT_NE(decoded->at(0, 0), kBlue);
        copy = *decoded;
        EXPECT_EQ(copy.at(0, 0), decoded->at(0, 0));

        const Image moved = std::move(*decoded);
        EXPECT_TRUE(decoded->empty()); // NOLINT(bugprone-use-after-move): what a move leaves is the point.
        EXPECT_FALSE(moved.empty());
        EXPECT_EQ(moved.at(1, 1), copy.at(1, 1));
        decoded.reset();
    }
}

} // namespace
} // namespace engine
