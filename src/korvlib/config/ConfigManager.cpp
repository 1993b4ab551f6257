#include "korvlib/config/ConfigManager.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"

namespace Korvlib {

std::string FileHelper::readAllContent(std::string_view path) {
    return engine::files::readRequired(path).value_or("");
}

ConfigManager& ConfigManager::sharedConfigManager() {
    return engine::singleton<ConfigManager>();
}

Json ConfigManager::readConfIfPresent(std::string_view path) {
    if (const auto cached = m_cache.find(path); cached != m_cache.end())
        return cached->second;
    const std::string text = FileHelper::readAllContent(path);
    std::string problem;
    Json document = Json::parse(text, &problem);
    if (document)
        m_cache.emplace(path, document);
    else if (engine::files::exists(path)) // An absent one has been reported already.
        engine::log::error("{}: {}", path, problem);
    return document;
}

void ConfigManager::removeCache(std::string_view path) {
    m_cache.erase(std::string(path));
}

void ConfigManager::clearAllCache() {
    m_cache.clear();
}

} // namespace Korvlib
