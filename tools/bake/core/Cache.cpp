/*
 * Names each result by a shortened SHA-256 digest and keeps it as a file. Failures to read count
 * as a miss and failures to write are ignored, so callers simply make the result again.
 */
#include "bake/core/Cache.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <cstdlib>

namespace bake {
namespace {

// Raise this when a change to the baker makes other bytes from the same sources.
constexpr std::string_view kFormatVersion = "1";
constexpr int kDigestBytes = 16;

} // namespace

std::string digest(std::initializer_list<std::string_view> inputs) {
    std::string joined(kFormatVersion);
    // The lengths keep the borders between inputs: "ab", "c" joins as |2|ab|1|c, but "a", "bc" as
    // |1|a|2|bc.
    for (std::string_view input : inputs)
        joined.append(fmt::format("|{}|", input.size())).append(input);
    std::array<unsigned char, EVP_MAX_MD_SIZE> sum{};
    EVP_Digest(joined.data(), joined.size(), sum.data(), nullptr, EVP_sha256(), nullptr);
    return fmt::format("{:02x}", fmt::join(sum.begin(), sum.begin() + kDigestBytes, ""));
}

fs::path userCacheFolder() {
    // A variable that is set but empty counts as missing.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
        return fs::path(cache) / "brenova";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".cache/brenova";
    return fs::temp_directory_path() / "brenova-cache";
}

std::optional<std::string> Cache::find(const std::string& key) const {
    try {
        return readFile(pathOf(key));
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

void Cache::store(const std::string& key, std::string_view bytes) const {
    try {
        writeFile(pathOf(key), bytes);
    } catch (const std::runtime_error&) {
        // The result will be made again next time.
    }
}

fs::path Cache::pathOf(const std::string& key) const {
    // The key 3fa9... is stored as 3f/a9..., and it needs at least two characters, or substr
    // throws.
    return m_folder / key.substr(0, 2) / key.substr(2);
}

} // namespace bake
