#include "engine/render/Image.h"

#include "engine/io/Files.h"
#include "support/DamagedPng.h"
#include "support/Sandbox.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <future>
#include <utility>
#include <vector>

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

// 64 x 48, saved as PNG: noise, which the encoder can only store as it is, or a gradient, which it compresses.
std::string savedPng(bool noise) {
    Image image(64, 48);
    std::uint32_t state = 1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            state = state * 1664525 + 1013904223;
            image.at(x, y) = noise ? Color{std::uint8_t(state >> 24), std::uint8_t(state >> 16),
                                           std::uint8_t(state >> 8), std::uint8_t(state)}
                                   : Color{std::uint8_t(x * 4), std::uint8_t(y * 5), 90};
        }
    }
    const auto path = scratchFolder() / (noise ? "noise.png" : "gradient.png");
    EXPECT_TRUE(image.save(path));
    return files::read(path.string()).value();
}

// A picture whose data do not match its header, or decode to other pixels than were saved, with every checksum of
// its chunks right, is refused: where it is loaded when its chunks' lengths tell, else where it is decoded. The
// decoder would otherwise give the rows that its header asks for and only warn, and the picture would be drawn
// shrunk, or as garbage.
TEST(Image, APictureWhoseDataDoNotMatchItsHeaderIsRefused) {
    const std::string noise = savedPng(true);
    const std::string gradient = savedPng(false);
    struct Case {
        std::string name;
        std::string bytes;
        bool refusedAtLoad;
    };
    std::vector<Case> cases = {
        {"noise with a 1 x 1 header", withHeaderSize(noise, {1, 1}), true},
        {"a gradient with a 1 x 1 header", withHeaderSize(gradient, {1, 1}), true},
        {"noise with half its height", withHeaderSize(noise, {64, 24}), true},
        {"a gradient with half its height", withHeaderSize(gradient, {64, 24}), false},
        {"a gradient with half its width", withHeaderSize(gradient, {32, 48}), false},
        {"noise with twice its height", withHeaderSize(noise, {64, 96}), false},
    };
    // Not every flip is damage: one in a match's distance, where the bytes repeat, inflates to the same rows.
    for (const double where : {0.1, 0.3, 0.9}) {
        cases.push_back(
            {fmt::format("noise with a bit flipped at {}", where), withDataBitFlipped(noise, where), false});
        cases.push_back(
            {fmt::format("a gradient with a bit flipped at {}", where), withDataBitFlipped(gradient, where, 3), false});
    }
    for (const auto& [name, bytes, refusedAtLoad] : cases) {
        SCOPED_TRACE(name);
        const Image::Inspection inspection = Image::inspect(bytes);
        EXPECT_EQ(!inspection.size, refusedAtLoad) << inspection.fault;
        if (refusedAtLoad) {
            EXPECT_THAT(inspection.fault, testing::HasSubstr("more data than its header's"));
        }
        std::string fault;
        const std::optional<Image> decoded = Image::decode(bytes, &fault);
        EXPECT_FALSE(decoded) << "decoded as " << decoded->width() << " x " << decoded->height();
        EXPECT_FALSE(fault.empty());
    }
    for (const std::string& whole : {noise, gradient}) {
        EXPECT_TRUE(Image::inspect(whole, true).size);
        EXPECT_TRUE(Image::decode(whole));
    }
}

// The decoder trusts the checksums of bytes that the list of installed files vouches for: one made wrong, of a chunk or
// of the data that it holds, is then not noticed, and the pixels are those of a checked decoding. Checked, it refuses.
TEST(Image, ChecksumsAreCheckedUnlessTrusted) {
    const std::string whole = savedPng(false);
    const std::size_t data = whole.find("IDAT") - 4;
    const std::uint32_t length = bigEndianAt(whole, data);
    ASSERT_EQ(whole.find("IDAT", data + 8), std::string::npos)
        << "one chunk holds the data, which ends in its checksum";
    std::string chunkSum = whole, dataSum = whole;
    chunkSum[data + 8 + length] ^= 1;
    dataSum[data + 8 + length - 1] ^= 1;
    fixChunkCrc(dataSum, data);
    const std::optional<Image> checked = Image::decode(whole);
    ASSERT_TRUE(checked);

    for (const auto& [name, bytes] : {std::pair{"a chunk's", chunkSum}, std::pair{"the data's", dataSum}}) {
        SCOPED_TRACE(name);
        std::string fault;
        EXPECT_FALSE(Image::decode(bytes, &fault));
        EXPECT_FALSE(fault.empty());
        const std::optional<Image> trusted = Image::decode(bytes, nullptr, Image::Checksums::Trusted);
        ASSERT_TRUE(trusted);
        ASSERT_EQ(trusted->size(), checked->size());
        for (int y = 0; y < checked->height(); ++y) {
            for (int x = 0; x < checked->width(); ++x)
                ASSERT_EQ(trusted->at(x, y), checked->at(x, y)) << x << ", " << y;
        }
    }
}

} // namespace
} // namespace engine
