#include "engine/core/FollowedFile.h"

#include "engine/core/MissingAsset.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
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

// A file as one path however it is named: a reference may reach its holder through "../" from another folder, as a
// resource group's element does from its root. Most names have no such step and are taken as they are.
std::string pathOf(std::string_view file) {
    const bool hasStep = file.starts_with("./") || file.starts_with("../") ||
                         file.find("/./") != std::string_view::npos || file.find("/../") != std::string_view::npos ||
                         file.find("//") != std::string_view::npos;
    if (!hasStep)
        return std::string(file);
    return std::filesystem::path(file).lexically_normal().generic_string();
}

void enter(std::string_view named, bool followed, std::string_view namedHolder, std::string_view place) {
    const std::string file = pathOf(named);
    const std::string holder = pathOf(namedHolder);
    std::vector<Link>& links = chain();
    if (std::ranges::find(links, file, &Link::file) != links.end()) {
        if (!followed)
            throw MissingAsset(file, "it leads back to itself");
        if (holder == file)
            throw MissingAsset(file, fmt::format("it names itself, at {}", place));
        throw MissingAsset(file, fmt::format("it leads back to itself: {} names it again, at {}", holder, place));
    }
    links.push_back({file, followed});
}

} // namespace

FollowedFile::FollowedFile(std::string_view file) {
    const std::vector<Link>& links = chain();
    if (!links.empty() && links.back().followed && links.back().file == pathOf(file)) {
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
