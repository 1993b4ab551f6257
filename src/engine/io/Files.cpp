#include "engine/io/Files.h"

#include "engine/core/Log.h"
#include "engine/core/MissingAsset.h"
#include "engine/io/FileList.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <system_error>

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

std::optional<std::string> readWhole(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

// What the list of installed files says of the asset folder, read when a file is first checked. A verdict is kept
// for each listed file that was checked, so that a read of its head or size, or a library's, need not hash it again.
// A file may be checked ahead, on a thread of its own, and the first to ask for its verdict then waits for that.
class ListCheck {
public:
    ListCheck() = default;
    ListCheck(const ListCheck&) = delete;
    ListCheck& operator=(const ListCheck&) = delete;
    ~ListCheck() { awaitAhead(); }

    void reset(bool enabled) {
        awaitAhead();
        const std::scoped_lock lock(m_mutex);
        m_enabled = enabled;
        m_loaded = false;
        m_list.reset();
        m_asInstalled.clear();
    }

    // The list's entry for the asset `path`, if it names it and the files are checked.
    std::optional<ListedFile> entryOf(std::string_view path) {
        if (fs::path(path).is_absolute())
            return std::nullopt;
        const std::scoped_lock lock(m_mutex);
        if (!m_enabled)
            return std::nullopt;
        if (!m_loaded)
            load();
        const ListedFile* entry = m_list ? m_list->find(fs::path(path).lexically_normal().generic_string()) : nullptr;
        return entry ? std::optional(*entry) : std::nullopt;
    }

    // The kept verdict of a listed file, without waiting for one that is being checked ahead.
    std::optional<bool> kept(std::string_view path) {
        const std::scoped_lock lock(m_mutex);
        const auto found = m_asInstalled.find(path);
        return found == m_asInstalled.end() ? std::nullopt : std::optional(found->second);
    }

    // The kept verdict of `path`, waiting for it when it is being checked ahead.
    std::optional<bool> verdict(std::string_view path) {
        if (const std::optional<bool> known = kept(path))
            return known;
        std::shared_future<bool> ahead;
        {
            const std::scoped_lock lock(m_mutex);
            const auto pending = m_ahead.find(path);
            if (pending == m_ahead.end())
                return std::nullopt;
            ahead = pending->second;
        }
        return ahead.get();
    }

    void checkAhead(std::string path, std::function<bool(std::string_view)> check) {
        const std::scoped_lock lock(m_mutex);
        if (!m_enabled || m_asInstalled.contains(path) || m_ahead.contains(path))
            return;
        try {
            m_ahead.emplace(path, std::async(std::launch::async, std::move(check), path).share());
        } catch (const std::system_error&) {
            // No thread to be had: the file is checked as it is read, as it would be without this.
        }
    }

    void record(std::string_view path, bool asInstalled) {
        const std::scoped_lock lock(m_mutex);
        m_asInstalled.insert_or_assign(std::string(path), asInstalled);
    }

    // A check ahead records its verdict as it ends, so none may outlive the folder and state that it was begun in.
    void awaitAhead() {
        std::map<std::string, std::shared_future<bool>, std::less<>> ahead;
        {
            const std::scoped_lock lock(m_mutex);
            ahead.swap(m_ahead);
        }
        for (const auto& [path, verdict] : ahead)
            verdict.wait();
    }

private:
    // Without a list that can be believed every file is read as it is, which is told once.
    void load() {
        m_loaded = true;
        const std::optional<std::string> text = readWhole(folders().assets / kFileListName);
        std::string fault = "it cannot be read";
        if (text)
            m_list = FileList::parse(*text, fault);
        if (m_list)
            log::info("{}: {} installed files are checked as they are read", kFileListName, m_list->size());
        else
            log::error("{} is missing or damaged ({}); the files are read unchecked", kFileListName, fault);
    }

    std::mutex m_mutex;
    bool m_enabled = true;
    bool m_loaded = false;
    std::optional<FileList> m_list;
    std::map<std::string, bool, std::less<>> m_asInstalled;
    std::map<std::string, std::shared_future<bool>, std::less<>> m_ahead;
};

ListCheck& listCheck() {
    static ListCheck shared;
    return shared;
}

bool checkingAgainstList = true;

// Whether `bytes`, read from the asset `path`, are those that were installed; the verdict is kept.
bool passes(std::string_view path, std::string_view bytes) {
    const std::optional<ListedFile> entry = listCheck().entryOf(path);
    if (!entry)
        return true;
    const bool asInstalled = entry->matches(bytes);
    listCheck().record(path, asInstalled);
    return asInstalled;
}

// What isAsInstalled() finds when no verdict is kept: the file is hashed, and a verdict kept.
bool checkNow(std::string_view path) {
    const std::optional<ListedFile> entry = listCheck().entryOf(path);
    if (!entry)
        return true;
    // One that cannot be read is missing, which its reader tells as it does without a list.
    const std::optional<ListedFile> found = listingOfFile(folders().assets / path);
    if (!found)
        return true;
    const bool asInstalled = *found == *entry;
    listCheck().record(path, asInstalled);
    return asInstalled;
}

} // namespace

void setAssetFolder(fs::path folder) {
    listCheck().awaitAhead();
    folders().assets = std::move(folder);
    listCheck().reset(checkingAgainstList);
}

void checkAgainstList(bool check) {
    checkingAgainstList = check;
    listCheck().reset(check);
}

bool checksAgainstList() {
    return checkingAgainstList;
}

bool isAsInstalled(std::string_view path) {
    if (const std::optional<bool> known = listCheck().verdict(path))
        return *known;
    return checkNow(path);
}

void checkAhead(std::string_view path) {
    listCheck().checkAhead(std::string(path), checkNow);
}

bool isVouchedFor(std::string_view path) {
    return listCheck().kept(path) == true;
}

std::string whyUnread(std::string_view path) {
    return listCheck().verdict(path) == false ? std::string(kNotAsInstalled) : "it cannot be read";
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
    std::optional<std::string> bytes = readWhole(resolve(path));
    if (bytes && !passes(path, *bytes))
        return std::nullopt;
    return bytes;
}

std::string readRequired(std::string_view path) {
    auto bytes = read(path);
    if (!bytes)
        throw MissingAsset(path, whyUnread(path));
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
    if (count == std::string::npos) {
        std::optional<std::string> bytes = readWhole(folders().assets / path);
        return bytes && passes(path, *bytes) ? bytes : std::nullopt;
    }
    if (!isAsInstalled(path))
        return std::nullopt;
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
    if (!isAsInstalled(path))
        return std::nullopt;
    std::ifstream file(resolve(path), std::ios::binary);
    std::string bytes(count, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    if (file.bad() || !file.is_open())
        return std::nullopt;
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

std::optional<std::uintmax_t> sizeOf(std::string_view path) {
    if (!isAsInstalled(path))
        return std::nullopt;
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
