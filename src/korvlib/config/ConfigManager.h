// The shared cache of the JSON files under "conf/", by the path exactly as it was asked for. UI thread only.
#pragma once

#include "engine/core/MissingAsset.h"
#include "korvlib/config/Json.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace Korvlib {

class FileHelper {
public:
    // Empty, with an error in the log, when the file cannot be read.
    static std::string readAllContent(std::string_view path);
};

// Names in the log, as an error, an installed configuration that its parser could not use, with what was wrong: `text`
// is what readAllContent gave. Nothing more for a file that is not there or could not be read, which readAllContent has
// named already, nor for one whose "Config" the parser has named: a list whose entries it refused, or a value that is
// no list.
void reportUnusableConf(std::string_view path, std::string_view text);

// A version of a configuration that the service may replace, as its "Version" member or the service's list of
// versions gives it: 0 when there is none, and 0 too, with the value named in the log as `source`'s, when it is not a
// whole number from 0 to the largest int, unless `source` has been told in this run already.
int versionOf(const Json& version, std::string_view source);

class ConfigManager {
public:
    static ConfigManager& sharedConfigManager();

    // Throws engine::MissingAsset, naming the file and what was wrong with it, when it is absent or malformed; such a
    // file is read again by the next call.
    Json readConf(std::string_view path);
    // The same, but missing instead, with the file named in the log.
    Json readConfIfPresent(std::string_view path);

    // What `read` makes of the file's document, the file read as readConf reads it. A BadEntry that `read` throws
    // refuses the file: it becomes the MissingAsset that names the file with the reader's own detail.
    template <class Read>
    auto readConf(std::string_view path, Read&& read) {
        return engine::readChecked(path, [&] { return std::forward<Read>(read)(readConf(path)); });
    }
    // The same for a file that the caller can do without: when it is absent or not JSON, which is named in the log,
    // `read` is not run and what it gives is left empty. A file that is there with a value that `read` refuses is
    // refused all the same.
    template <class Read>
    auto readConfIfPresent(std::string_view path, Read&& read) -> decltype(read(std::declval<const Json&>())) {
        const Json document = readConfIfPresent(path);
        if (!document)
            return {};
        return engine::readChecked(path, [&] { return std::forward<Read>(read)(document); });
    }

    // Documents that callers still hold stay valid.
    void removeCache(std::string_view path);
    void clearAllCache();

private:
    // Missing, with `problem` set, when the file is absent or malformed.
    Json read(std::string_view path, std::string& problem);

    std::map<std::string, Json, std::less<>> m_cache;
};

} // namespace Korvlib
