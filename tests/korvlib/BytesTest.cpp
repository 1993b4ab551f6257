/*
 * Checks the byte helpers against fixed results: integers and texts encoded and decoded, the
 * bounds checks made before decoding, and the two digests. Encoders return how many bytes they
 * wrote and decoders how many they consumed, so a cursor can be moved on by the result. A text
 * travels as a two-byte count, high byte first, and then its bytes.
 */
#include "korvlib/bytes/ByteConverter.h"
#include "korvlib/bytes/Digest.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

using namespace Korvlib;

std::vector<std::uint8_t> field(std::string_view text) {
    std::vector<std::uint8_t> bytes(text.size() + 2);
    ByteConverter::encodeString(bytes.data(), text);
    return bytes;
}

TEST(ByteConverter, IntegersAndCountsAreBigEndian) {
    // Room for exactly the fields below: 1 + 2 + 2 + 4 + 4, and 5 for the text.
    std::vector<std::uint8_t> bytes(18);
    std::uint8_t* cursor = bytes.data();
    cursor += ByteConverter::encodeUint8(cursor, 0xab);
    cursor += ByteConverter::encodeInt16(cursor, -2);
    cursor += ByteConverter::encodeUint16(cursor, 0x1234);
    cursor += ByteConverter::encodeUint32(cursor, 258);
    cursor += ByteConverter::encodeInt32(cursor, -3);
    // The count is in bytes, not characters: this one character takes three, so 0003 is followed
    // by e6bea1.
    EXPECT_EQ(ByteConverter::encodeString(cursor, "澡"), 5);
    EXPECT_EQ(toHex(bytes), "abfffe123400000102fffffffd0003e6bea1");

    std::int16_t signedShort = 0;
    std::uint16_t unsignedShort = 0;
    std::int32_t signedLong = 0;
    // Both calls read the same two bytes, ff fe, which are -2 when signed and 65534 when not. The
    // -3 starts at index 9, after 1 + 2 + 2 + 4 bytes.
    ByteConverter::decodeInt16(signedShort, &bytes[1]);
    ByteConverter::decodeUint16(unsignedShort, &bytes[1]);
    EXPECT_EQ(ByteConverter::decodeInt32(signedLong, &bytes[9]), 4);
    EXPECT_EQ(signedShort, -2);
    EXPECT_EQ(unsignedShort, 65534);
    EXPECT_EQ(signedLong, -3);
}

TEST(ByteConverter, ATextMayBeCutButItsWholeFieldIsSkipped) {
    // An empty text leaves the target as it was, a zero byte ends the text, and 1024 characters
    // are the most that is kept. The result still counts the whole field, here 2, 5 and 2002, or
    // the next field would be read from the wrong place.
    const std::pair<std::string, std::string> cases[] = {
        {"", "before"}, {{"a\0b", 3}, "a"}, {std::string(2000, 'x'), std::string(1024, 'x')}};
    for (const auto& [sent, received] : cases) {
        std::string text = "before";
        EXPECT_EQ(ByteConverter::decodeString(text, field(sent).data()), static_cast<int>(sent.size()) + 2);
        EXPECT_EQ(text, received);
    }

    char characters[4] = {'?', '?', '?', '?'};
    // Four places hold three characters and the closing zero, but all 2 + 6 bytes are consumed.
    EXPECT_EQ(ByteConverter::decodeString(characters, 4, field("abcdef").data()), 8);
    EXPECT_EQ(std::string(characters, 4), std::string("abc\0", 4));
}

TEST(ByteConverter, AFieldIsValidWhenItEndsWithinTheBuffer) {
    // The arguments are a position and the buffer's size: 0 + 4 fits in 4, 1 + 4 does not.
    EXPECT_TRUE(ByteConverter::validUint32(0, 4));
    EXPECT_FALSE(ByteConverter::validUint32(1, 4));
    EXPECT_FALSE(ByteConverter::validUint8(0, 0));
    // The count and ten characters need 12 bytes, so a buffer of 11 is refused.
    EXPECT_TRUE(ByteConverter::validString(0, 12, field("0123456789").data()));
    EXPECT_FALSE(ByteConverter::validString(0, 11, field("0123456789").data()));
    // One byte cannot hold the count, so the answer has to come before the count is read.
    EXPECT_FALSE(ByteConverter::validString(0, 1, std::vector<std::uint8_t>(1).data()));
}

TEST(Digest, Md5MatchesRfc1321) {
    EXPECT_EQ(md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
}

TEST(Digest, Sha1WithAPadOfZerosIsTheStandardOne) {
    // The lengths lie around a block's edge. SHA-1 adds one marker byte and an eight-byte length,
    // so 55 characters just fill a block of 64, the text of 56 needs a second one, and 64 fill a
    // block before anything is added.
    const std::pair<std::string, const char*> cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(55, 'a'), "c1c8bbdc22796e28c0e15163d20899b65621d65a"},
        {std::string(64, 'a'), "0098ba824b5c16427bd7a1122a5a442a25ec644d"},
    };
    for (const auto& [data, digest] : cases)
        EXPECT_EQ(toHex(sha1(data, {})), digest) << data;
}

TEST(Digest, Sha1FillsEachBlockFromTheStartOfThePad) {
    Sha1Pad pad;
    // Bytes that all differ make a filling that starts at the wrong place change the digest, which
    // a pad of zeros would hide.
    std::iota(pad.begin(), pad.end(), 1);
    EXPECT_EQ(toHex(sha1("abc", pad)), "3f054fa740f0c0c694132fd80bbd39dd0008d45a");
    // 56 characters spill into a second block, so this covers the filling of both.
    EXPECT_EQ(toHex(sha1(std::string(56, 'a'), pad)), "683721c6e31daffb87621d4d9d2d9932b02d1cf8");
}

} // namespace
