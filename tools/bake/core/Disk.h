// Whole-file reading and writing. Failures throw.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path);

// Makes the folder, and writes through a temporary file: several bakers may share one cache.
void writeFile(const fs::path& path, std::string_view bytes);

// The files below `folder`, sorted, without hidden ones; none when there is no such folder.
std::vector<fs::path> filesBelow(const fs::path& folder);

} // namespace bake
