#include "engine/core/FollowedFile.h"

#include "engine/core/MissingAsset.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

namespace engine {

namespace {

std::vector<std::string>& chain() {
    thread_local std::vector<std::string> files;
    return files;
}

void enter(std::string_view file, std::string_view holder, std::string_view place) {
    std::vector<std::string>& files = chain();
    if (std::ranges::find(files, file) != files.end()) {
        if (holder == file)
            throw MissingAsset(file, fmt::format("it names itself, at {}", place));
        throw MissingAsset(file, fmt::format("it leads back to itself: {} names it again, at {}", holder, place));
    }
    files.emplace_back(file);
}

} // namespace

FollowedFile::FollowedFile(std::string_view file) {
    enter(file, {}, {});
}

FollowedFile::FollowedFile(std::string_view file, std::string_view holder, std::string_view place) {
    enter(file, holder, place);
}

FollowedFile::~FollowedFile() {
    chain().pop_back();
}

} // namespace engine
