// Where the game's files are, and how they are read. A relative path names an asset; an absolute one is taken as it
// is. The host sets both folders before anything else runs, and after that any thread may read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

void setAssetFolder(std::filesystem::path folder);

// The baked assets that belong to the running program: "../share/brenova" from its own folder.
std::filesystem::path assetFolderOfProgram();

// The writable folder that holds the save.
void setDataFolder(std::filesystem::path folder);
const std::filesystem::path& dataFolder();

// For tools that list the assets which a way through the game looks for: hears every relative path that is resolved,
// from whichever thread resolves it. Set before anything runs; an empty one ends that.
void setAssetObserver(std::function<void(std::string_view path)> observer);

std::filesystem::path resolve(std::string_view path);
bool exists(std::string_view path);

// The asset folder holds a list of the files that were installed, with the size and hash of each (FileList.h). An
// asset that the list names is read only as it was installed: one that differs in size or content is damaged, and is
// read as a missing one is, by every reader below. One that the list does not name, and every file when the list is
// missing or damaged (which is logged once), is read as it is. On to begin with; a developer's tool, or a test that
// replaces an installed file on purpose, turns it off. Set before anything runs, like the folders.
void checkAgainstList(bool check);
bool checksAgainstList();

// What a reader says of a file that the list names and that differs from it.
inline constexpr std::string_view kNotAsInstalled = "it is not the file that was installed";

// Whether the asset is as it was installed, for a library that opens it by path: false only for a file that the list
// names and that differs from it. The verdict is kept, so a file is hashed once however often this asks.
bool isAsInstalled(std::string_view path);

// Begins that check on another thread, for a large file that the program is about to need: isAsInstalled() then
// waits for its verdict rather than hashing the file itself. For a host, once the asset folder is set, to check the
// files of the first screen while it makes its window.
void checkAhead(std::string_view path);

// Whether the list names the asset and its bytes, as they were last read or checked, were those installed. What such a
// file would check of itself, such as a picture's checksums, is then known to hold: the build wrote those bytes whole.
bool isVouchedFor(std::string_view path);

// Why a read of `path` gave nothing: kNotAsInstalled, or that it cannot be read.
std::string whyUnread(std::string_view path);

// The file's bytes, or nothing when it cannot be read or is not as it was installed.
std::optional<std::string> read(std::string_view path);

// The same, for a file that has to be there: throws MissingAsset, with whyUnread() as its detail.
std::string readRequired(std::string_view path);

// For the indexes that the engine keeps of what is installed: the assets whose names end in `suffix`, in the order of
// their paths, and their bytes (or the first `count`). The asset observer does not hear of these reads, for an index
// reads files that the game may never need.
std::vector<std::string> listAssets(std::string_view suffix);
std::optional<std::string> readUnobserved(std::string_view path, std::size_t count = std::string::npos);

// Its first `count` bytes, or all of a shorter file, for checking a header; and the whole file's size. A file that
// cannot be read gives nothing.
std::optional<std::string> readHead(std::string_view path, std::size_t count);
std::optional<std::uintmax_t> sizeOf(std::string_view path);

// The number that `count` bytes from `at` spell, most significant first. Bytes beyond the end count as none.
unsigned bigEndian(std::string_view bytes, std::size_t at, std::size_t count);

// Writes through a temporary file, so that a reader finds the old bytes or the new, never a part. Makes the folder.
bool write(const std::filesystem::path& path, std::string_view bytes);

} // namespace engine::files
