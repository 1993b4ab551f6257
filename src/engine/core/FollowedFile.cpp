#include "engine/core/FollowedFile.h"

#include "engine/core/MissingAsset.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

namespace engine {

namespace {

struct Link {
    std::string file;
    bool followed; // Held by the reference that leads to it, not by its reader.
};

std::vector<Link>& chain() {
    thread_local std::vector<Link> links;
    return links;
}

void enter(std::string_view file, bool followed, std::string_view holder, std::string_view place) {
    std::vector<Link>& links = chain();
    if (std::ranges::find(links, file, &Link::file) != links.end()) {
        if (!followed)
            throw MissingAsset(file, "it leads back to itself");
        if (holder == file)
            throw MissingAsset(file, fmt::format("it names itself, at {}", place));
        throw MissingAsset(file, fmt::format("it leads back to itself: {} names it again, at {}", holder, place));
    }
    links.push_back({std::string(file), followed});
}

} // namespace

FollowedFile::FollowedFile(std::string_view file) {
    const std::vector<Link>& links = chain();
    if (!links.empty() && links.back().followed && links.back().file == file) {
        m_holds = false;
        return;
    }
    enter(file, false, {}, {});
}

FollowedFile::FollowedFile(std::string_view file, std::string_view holder, std::string_view place) {
    enter(file, true, holder, place);
}

FollowedFile::~FollowedFile() {
    if (m_holds)
        chain().pop_back();
}

} // namespace engine
