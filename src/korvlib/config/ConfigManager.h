// The shared cache of the JSON files under "conf/", by the path exactly as it was asked for. UI thread only.
#pragma once

#include "korvlib/config/Json.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Korvlib {

class FileHelper {
public:
    // Empty, with an error in the log, when the file cannot be read.
    static std::string readAllContent(std::string_view path);
};

class ConfigManager {
public:
    static ConfigManager& sharedConfigManager();

    // Missing when the file is absent or malformed, which is logged; such a file is read again by the next call.
    Json readConfIfPresent(std::string_view path);

    // Documents that callers still hold stay valid.
    void removeCache(std::string_view path);
    void clearAllCache();

private:
    std::map<std::string, Json, std::less<>> m_cache;
};

} // namespace Korvlib
