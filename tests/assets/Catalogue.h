// The names of everything that was baked, by kind, read from the files themselves.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace test {

using Names = std::set<std::string>;

struct Catalogue {
    Catalogue();

    // The files whose paths start and end so.
    std::vector<std::string> filesLike(std::string_view start, std::string_view end) const;

    Names files;
    Names sheets;
    Names frames;
    Names particles;
    Names shapes;
    Names layouts;      // Without extension.
    Names armatureSets; // Likewise.
    Names armatures;
    Names movements;
    std::map<std::string, std::string> texts;
};

// Relative to the folder.
Names filesBelow(const std::filesystem::path& folder);

} // namespace test
