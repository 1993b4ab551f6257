/*
 * Reads, writes and lists whole files; a write shows up only through a rename, so a reader finds
 * either the old bytes or the new ones.
 */
#include "bake/core/Disk.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace bake {

std::string readFile(const fs::path& path) {
    std::string bytes(fs::file_size(path), '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

void writeFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(fs::absolute(path).parent_path());
    // The leading dot makes filesBelow pass over a leftover of a run that was cut short, and the
    // thread's id keeps threads that write the same path apart.
    const fs::path temporary = path.parent_path() / fmt::format(".{}.{}", path.filename().string(), gettid());
    if (!std::ofstream(temporary, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot write " + path.string());
    // Source and target share a folder because a rename cannot cross file systems.
    fs::rename(temporary, path);
}

std::vector<fs::path> filesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
                files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

} // namespace bake
