// The list of installed files that the build writes beside the assets: for each file its size and the XXH3 hash of its
// bytes. It guards against damage (a file cut short, changed or swapped for another), not against an attacker. The
// format is in docs/assets.md; the last line is the hash of every line before it, so a list that was itself damaged
// is told rather than believed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

// Its name in the asset folder.
inline constexpr std::string_view kFileListName = "files.xxh3";

std::uint64_t hashOf(std::string_view bytes);

struct ListedFile {
    std::uintmax_t size = 0;
    std::uint64_t hash = 0;

    bool matches(std::string_view bytes) const { return bytes.size() == size && hashOf(bytes) == hash; }
    bool operator==(const ListedFile&) const = default;
};

// The size and hash of the file at `path`, read a piece at a time; nothing when it cannot be read. What it read stays
// cached, for the library that reads the file next.
std::optional<ListedFile> listingOfFile(const std::filesystem::path& path);

class FileList {
public:
    // The list that `text` spells, or nothing, with what is wrong with it in `fault`.
    static std::optional<FileList> parse(std::string_view text, std::string& fault);

    // The entry of the asset `path` (relative, with forward slashes), or none when the list does not name it.
    const ListedFile* find(std::string_view path) const;
    std::size_t size() const { return m_files.size(); }

private:
    std::map<std::string, ListedFile, std::less<>> m_files;
};

} // namespace engine::files
