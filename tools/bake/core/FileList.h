// The list of every file in the output folder, with its size and the XXH3 hash of its bytes, which the game checks
// each file against as it reads it (docs/assets.md gives the format). It is written last, once every job has run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace bake {

namespace fs = std::filesystem;

inline constexpr std::string_view kFileListName = "files.xxh3";

struct ListedFile {
    std::uintmax_t size = 0;
    std::uint64_t hash = 0;
};

ListedFile listingOf(std::string_view bytes);

// By path relative to the output folder.
using Listing = std::map<std::string, ListedFile>;

// The list's text for `files`, its last line the hash of the lines before it.
std::string fileListText(const Listing& files);

// Lists the files below `folder`. Those in `written`, which this run has just made, are taken from there; the others
// from the list already there, when it holds them at their size and is newer than they are, and otherwise hashed from
// the disk.
void writeFileList(const fs::path& folder, const Listing& written);

} // namespace bake
