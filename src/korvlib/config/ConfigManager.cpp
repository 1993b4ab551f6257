/*
 * Loads JSON configurations by path and keeps the parsed documents for later calls. Both readConf
 * and readConfIfPresent go through read(), which looks in the cache, then reads and parses; they
 * differ in whether a failure is thrown or logged. Outside the cache, readAllContent and
 * reportUnusableConf work as a pair for callers that parse the text themselves, the second naming
 * what the first has not.
 */
#include "korvlib/config/ConfigManager.h"

#include "engine/core/Log.h"
#include "engine/core/MissingAsset.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "korvlib/config/ConfEntries.h"

#include <limits>
#include <optional>

namespace Korvlib {

namespace {

std::string unreadable(std::string_view path) {
    return engine::files::isAsInstalled(path) ? "cannot be read" : std::string(engine::files::kNotAsInstalled);
}

} // namespace

std::string FileHelper::readAllContent(std::string_view path) {
    if (auto text = engine::files::read(path))
        return *std::move(text);
    engine::log::error("{}: {}", path, unreadable(path));
    return "";
}

void reportUnusableConf(std::string_view path, std::string_view text) {
    if (!engine::files::exists(path))
        return;
    std::string problem;
    if (text.empty()) {
        // Empty text for a file that has a size means that the read failed, not that the file is
        // empty.
        if (engine::files::sizeOf(path) != 0)
            return; // It could not be read, which its read has named.
        // When the parse below fails instead, it fills `problem` itself, and that message is the
        // one logged.
        problem = "is empty";
    } else if (const Json root = Json::parse(text, &problem)) {
        // Entries that the parser refused, and a "Config" that is no list, it has named itself.
        if (const Json config = root["Config"]; config && (!config.isArray() || config.size() > 0))
            return;
        problem = "holds no entries that the game can use";
    }
    engine::log::error("{}: {}", path, problem);
}

int versionOf(const Json& version, std::string_view source) {
    try {
        // A version of 7 or 7.0 gives 7, and a missing one gives 0 without a log line; 2.5, -1 or
        // a text throws and ends as 0 below.
        return checkedInt(version, 0, std::numeric_limits<int>::max(), "Version");
    } catch (const BadEntry& bad) {
        // A text's version is asked for by the loader that reads it and by the model that it fills.
        if (engine::isFirstTelling(source))
            engine::log::error("{}: {}; it is taken as 0", source, bad.what());
        return 0;
    }
}

ConfigManager& ConfigManager::sharedConfigManager() {
    return engine::singleton<ConfigManager>();
}

// `problem` is written on failure and otherwise left alone. The path is the key as given, so two
// spellings of one path are cached apart.
Json ConfigManager::read(std::string_view path, std::string& problem) {
    if (const auto cached = m_cache.find(path); cached != m_cache.end())
        return cached->second;
    const std::optional<std::string> text = engine::files::read(path);
    if (!text) {
        problem = unreadable(path);
        return {};
    }
    Json document = Json::parse(*text, &problem);
    // A failed parse is not stored, so that a later call reads the file afresh.
    if (document)
        m_cache.emplace(path, document);
    return document;
}

Json ConfigManager::readConf(std::string_view path) {
    std::string problem;
    Json document = read(path, problem);
    if (!document)
        throw engine::MissingAsset(path, problem);
    return document;
}

Json ConfigManager::readConfIfPresent(std::string_view path) {
    std::string problem;
    Json document = read(path, problem);
    if (!document)
        engine::log::error("{}: {}", path, problem);
    return document;
}

void ConfigManager::removeCache(std::string_view path) {
    // The lookup in read() takes a string_view through std::less<>, but erasing by key needs a
    // std::string before C++23.
    m_cache.erase(std::string(path));
}

void ConfigManager::clearAllCache() {
    m_cache.clear();
}

} // namespace Korvlib
