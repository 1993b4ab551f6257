/*
 * Drives the loaders through callbacks until none is left. The names of the held loaders go out in
 * one request, the answer gives each loader its remote version and starts it, and each loader that
 * reports success is dropped from the list. Loaders should be added before load(), because the
 * names are gathered there.
 */
#include "online/config/ConfigLoaderManager.h"

#include "engine/core/Singleton.h"
#include "korvlib/config/ConfigManager.h"
#include "korvlib/config/Json.h"
#include "korvlib/config/Settings.h"
#include "korvlib/http/HttpHelper.h"
#include "platform/java/DeviceHelper.h"

#include <string>
#include <utility>

namespace Model {

namespace {

constexpr float kRetrySeconds = 0.5F;

} // namespace

ConfigLoaderManager& ConfigLoaderManager::sharedConfigManager() {
    return engine::singleton<ConfigLoaderManager>();
}

ConfigLoaderManager::ConfigLoaderManager() : m_retryTimer(kRetrySeconds) {
    // The timer is only connected here; a failed request for the versions starts it.
    m_retryTimer.tickEvent.connect(this, &ConfigLoaderManager::onRetryTimeOut);
}

void ConfigLoaderManager::add(std::unique_ptr<ConfigLoaderBase> loader) {
    // The events are connected before the move, which leaves `loader` null.
    loader->loadedEvent.connect(this, &ConfigLoaderManager::onConfigLoaded);
    loader->loadFailedEvent.connect(this, &ConfigLoaderManager::onConfigFailed);
    m_loaders.push_back(std::move(loader));
}

void ConfigLoaderManager::remove(const ConfigLoaderBase* loader) {
    // Loaders are matched by address, and erasing one destroys it. A pointer that is not held
    // changes nothing.
    std::erase_if(m_loaders, [loader](const auto& held) { return held.get() == loader; });
}

void ConfigLoaderManager::loadConfigVersions() {
    std::string names;
    for (const auto& loader : m_loaders)
        names.append(names.empty() ? "" : ",").append(loader->getUrlAcName());

    auto* http = Korvlib::HttpHelper::create(Korvlib::Settings::shared().configServiceUrl);
    http->successEvent.connect(this, &ConfigLoaderManager::onLoadConfigVersionsSuccessSlot);
    http->failedEvent.connect(this, &ConfigLoaderManager::onLoadConfigVersionsFailedSlot);
    http->post(Utils::DeviceHelper::getGameVersionName(), "get_config_versions", {{"configs", names}});
}

void ConfigLoaderManager::onLoadConfigVersionsSuccessSlot(const Korvlib::HttpSuccessData& answer) {
    const Korvlib::Json versions = Korvlib::Json::parse(answer.body);
    // A body that does not parse is asked for again at once; only a failed request waits for the
    // timer.
    if (!versions) {
        loadConfigVersions();
        return;
    }

    // A loader that is up to date leaves the list as it reads.
    std::vector<ConfigLoaderBase*> waiting;
    // Each version is set before any loader runs, since read() compares it with the local one to
    // decide whether to download.
    for (const auto& loader : m_loaders) {
        loader->setRemoteVersion(
            Korvlib::versionOf(versions[loader->getUrlAcName()], "the service's get_config_versions"));
        waiting.push_back(loader.get());
    }
    // read() can end in onConfigLoaded(), which erases from m_loaders; walking the separate
    // pointers keeps the loop valid, as a loader removes only itself.
    for (ConfigLoaderBase* loader : waiting)
        loader->read();
}

void ConfigLoaderManager::onRetryTimeOut() {
    // Stopping the timer makes it tick once for each failure instead of repeating while the new
    // request is under way.
    m_retryTimer.stop();
    loadConfigVersions();
}

void ConfigLoaderManager::onConfigLoaded(ConfigLoaderBase* loader) {
    // `loader` is destroyed here and must not be used below. The event comes only from this path,
    // so load() with no loaders raises nothing.
    remove(loader);
    if (m_loaders.empty())
        allLoadedEvent.fire(true);
}

} // namespace Model
