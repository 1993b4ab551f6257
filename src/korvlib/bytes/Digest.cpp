/*
 * Makes MD5 and SHA-1 digests, and hex text from bytes. MD5 comes from OpenSSL. SHA-1 pads the
 * data to whole 64-byte blocks with the caller's filler, runs them in order through compress(),
 * and writes the final state big-endian.
 */
#include "korvlib/bytes/Digest.h"

#include "korvlib/bytes/ByteConverter.h"
#include "korvlib/errors/ErrorHook.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <bit>
#include <vector>

namespace Korvlib {

namespace {

constexpr std::size_t kBlockSize = 64;
constexpr std::size_t kWordSize = sizeof(std::uint32_t);

using Sha1State = std::array<std::uint32_t, 5>;

// Up to 64 bytes are read from the start of the pad. With 55 data bytes the marker makes 56, and
// the count fills the rest of the block. With 56 there are only 7 bytes left, so these are filled
// and a second block follows.
std::vector<std::uint8_t> padded(std::string_view data, const Sha1Pad& pad) {
    std::vector<std::uint8_t> message(data.begin(), data.end());
    const auto fill = [&](std::size_t count) { message.insert(message.end(), pad.data(), pad.data() + count); };
    // Never zero: after a full block it gives 64.
    const auto room = [&] { return kBlockSize - message.size() % kBlockSize; };

    const std::uint64_t bitCount = std::uint64_t{data.size()} * 8;
    message.push_back(0x80);
    if (room() < sizeof(bitCount))
        fill(room());
    fill(room());
    // The bit count replaces the last eight filler bytes.
    ByteConverter::encode(&message[message.size() - sizeof(bitCount)], bitCount);
    return message;
}

// FIPS 180-4, section 6.1.2. It is written out here because no library lets its caller choose the padding.
void compress(Sha1State& state, const std::uint8_t* block) {
    constexpr std::size_t kWordsInBlock = kBlockSize / kWordSize;
    constexpr std::size_t kStepsInRound = 20;
    constexpr std::array<std::uint32_t, 4> kRoundConstants{0x5a827999, 0x6ed9eba1, 0x8f1bbcdc, 0xca62c1d6};

    std::array<std::uint32_t, kStepsInRound * kRoundConstants.size()> words{};
    auto [a, b, c, d, e] = state;
    for (std::size_t step = 0; step < words.size(); ++step) {
        if (step < kWordsInBlock)
            ByteConverter::decodeUint32(words[step], block + step * kWordSize);
        else
            words[step] = std::rotl(words[step - 3] ^ words[step - 8] ^ words[step - 14] ^ words[step - 16], 1);

        const std::size_t round = step / kStepsInRound;
        // One mix is used for each step: step 45 is in round 2, the majority of b, c and d.
        const std::array mixes{(b & c) | (~b & d), b ^ c ^ d, (b & c) | (b & d) | (c & d), b ^ c ^ d};
        const std::uint32_t next = std::rotl(a, 5) + mixes[round] + e + kRoundConstants[round] + words[step];
        e = d;
        d = c;
        c = std::rotl(b, 30);
        b = a;
        a = next;
    }
    // Each block adds to the state left by the one before, wrapping at 32 bits, so the order of
    // blocks matters.
    state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d, state[4] + e};
}

} // namespace

std::string toHex(std::span<const std::uint8_t> bytes) {
    // Two digits a byte, so 0x0a and 0xff give "0aff".
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string md5(std::string_view data) {
    std::array<std::uint8_t, 16> digest{};
    kv::check(EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr) == 1, "no MD5");
    return toHex(digest);
}

std::array<std::uint8_t, 20> sha1(std::string_view data, const Sha1Pad& pad) {
    Sha1State state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0};
    const std::vector<std::uint8_t> message = padded(data, pad);
    // Padding leaves at least one block, even for empty data.
    for (std::size_t start = 0; start < message.size(); start += kBlockSize)
        compress(state, &message[start]);

    std::array<std::uint8_t, 20> digest{};
    for (std::size_t word = 0; word < state.size(); ++word)
        ByteConverter::encodeUint32(&digest[word * kWordSize], state[word]);
    return digest;
}

} // namespace Korvlib
