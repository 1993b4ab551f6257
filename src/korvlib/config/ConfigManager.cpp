#include "korvlib/config/ConfigManager.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"

namespace Korvlib {

std::string FileHelper::readAllContent(std::string_view path) {
    auto content = engine::files::read(path);
    if (!content)
        engine::log::warning("{}: cannot be read", path);
    return std::move(content).value_or("");
}

ConfigManager& ConfigManager::sharedConfigManager() {
    return engine::singleton<ConfigManager>();
}

Json ConfigManager::readConf(std::string_view path) {
    if (const auto cached = m_cache.find(path); cached != m_cache.end())
        return cached->second;
    Json document = Json::parse(FileHelper::readAllContent(path));
    if (document)
        m_cache.emplace(path, document);
    return document;
}

void ConfigManager::removeCache(std::string_view path) {
    m_cache.erase(std::string(path));
}

void ConfigManager::clearAllCache() {
    m_cache.clear();
}

} // namespace Korvlib
