#include "bake/core/FileList.h"

#include "bake/core/Disk.h"

#include <fmt/format.h>
#include <xxhash.h>

#include <fstream>
#include <sstream>

namespace bake {

namespace {

constexpr std::string_view kHeader = "brenova-files 1\n";

std::string hexOf(std::uint64_t hash) {
    return fmt::format("{:016x}", hash);
}

// What the list that is there says, believed only as far as a file's size; an unreadable line is left out.
Listing readPrevious(const fs::path& folder) {
    Listing listing;
    std::ifstream file(folder / kFileListName);
    std::string hash;
    ListedFile entry;
    for (std::string line; std::getline(file, line);) {
        std::istringstream fields(line);
        std::string path;
        if (fields >> hash >> entry.size && hash.size() == 16 && std::getline(fields >> std::ws, path)) {
            entry.hash = std::stoull(hash, nullptr, 16);
            listing.emplace(path, entry);
        }
    }
    return listing;
}

} // namespace

ListedFile listingOf(std::string_view bytes) {
    return {bytes.size(), XXH3_64bits(bytes.data(), bytes.size())};
}

std::string fileListText(const Listing& files) {
    std::string text(kHeader);
    for (const auto& [path, file] : files)
        text += fmt::format("{} {} {}\n", hexOf(file.hash), file.size, path);
    return text + hexOf(XXH3_64bits(text.data(), text.size())) + "\n";
}

void writeFileList(const fs::path& folder, const Listing& written) {
    // A file newer than the list was written by a run that was cut short before it could list it.
    std::error_code missing;
    const auto listed = fs::last_write_time(folder / kFileListName, missing);
    const Listing previous = missing ? Listing() : readPrevious(folder);
    Listing listing;
    for (const fs::path& file : filesBelow(folder)) {
        std::string path = file.lexically_relative(folder).generic_string();
        if (path == kFileListName)
            continue;
        if (const auto made = written.find(path); made != written.end()) {
            listing.emplace(std::move(path), made->second);
            continue;
        }
        const auto known = previous.find(path);
        if (known != previous.end() && known->second.size == fs::file_size(file) && fs::last_write_time(file) <= listed)
            listing.emplace(std::move(path), known->second);
        else
            listing.emplace(std::move(path), listingOf(readFile(file)));
    }
    // Written again after any other file, so that it stays the newest.
    const std::string text = fileListText(listing);
    if (missing || !written.empty() || readFile(folder / kFileListName) != text)
        writeFile(folder / kFileListName, text);
}

} // namespace bake
