#include "engine/io/Files.h"

#include "engine/core/MissingAsset.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>

namespace engine::files {

namespace fs = std::filesystem;

namespace {

struct Folders {
    fs::path assets;
    fs::path data;
    std::function<void(std::string_view)> observer;
};

Folders& folders() {
    static Folders shared;
    return shared;
}

} // namespace

void setAssetFolder(fs::path folder) {
    folders().assets = std::move(folder);
}

fs::path assetFolderOfProgram() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share/brenova";
}

void setDataFolder(fs::path folder) {
    folders().data = std::move(folder);
}

const fs::path& dataFolder() {
    return folders().data;
}

void setAssetObserver(std::function<void(std::string_view)> observer) {
    folders().observer = std::move(observer);
}

fs::path resolve(std::string_view path) {
    if (folders().observer && !fs::path(path).is_absolute())
        folders().observer(path);
    return folders().assets / path;
}

bool exists(std::string_view path) {
    std::error_code ignored;
    return fs::is_regular_file(resolve(path), ignored);
}

std::optional<std::string> read(std::string_view path) {
    std::error_code error;
    const auto size = fs::file_size(resolve(path), error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(resolve(path), std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

std::string readRequired(std::string_view path) {
    auto bytes = read(path);
    if (!bytes)
        throw MissingAsset(path, "it cannot be read");
    return *std::move(bytes);
}

std::vector<std::string> listAssets(std::string_view suffix) {
    std::vector<std::string> found;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folders().assets, error), end; !error && entry != end;
         entry.increment(error)) {
        std::string path = entry->path().lexically_relative(folders().assets).generic_string();
        if (path.ends_with(suffix) && entry->is_regular_file(error))
            found.push_back(std::move(path));
    }
    std::ranges::sort(found);
    return found;
}

std::optional<std::string> readUnobserved(std::string_view path, std::size_t count) {
    std::ifstream file(folders().assets / path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string bytes;
    std::array<char, 4096> chunk{};
    while (bytes.size() < count && file.read(chunk.data(), chunk.size()).gcount() > 0)
        bytes.append(chunk.data(), static_cast<std::size_t>(file.gcount()));
    if (bytes.size() > count)
        bytes.resize(count);
    return bytes;
}

std::optional<std::string> readHead(std::string_view path, std::size_t count) {
    std::ifstream file(resolve(path), std::ios::binary);
    std::string bytes(count, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    if (file.bad() || !file.is_open())
        return std::nullopt;
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

std::optional<std::uintmax_t> sizeOf(std::string_view path) {
    std::error_code error;
    const auto size = fs::file_size(resolve(path), error);
    return error ? std::nullopt : std::optional(size);
}

unsigned bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    unsigned value = 0;
    for (const char byte : bytes.substr(std::min(at, bytes.size()), count))
        value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

bool write(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);

    const fs::path temporary = fmt::format("{}.{}.tmp", path.string(), gettid());
    std::ofstream file(temporary, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (file)
        fs::rename(temporary, path, error);
    if (file && !error)
        return true;
    fs::remove(temporary, error);
    return false;
}

} // namespace engine::files
