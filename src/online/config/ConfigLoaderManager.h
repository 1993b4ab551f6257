// Brings a set of configurations up to date: one request learns the service's versions of them all, and then each
// loader runs. It never gives up: the versions are asked for until they come, and a loader without any usable copy is
// run until it has one. UI thread only.
#pragma once

#include "korvlib/events/Event.h"
#include "korvlib/time/Timers.h"
#include "online/config/ConfigLoaders.h"

#include <memory>
#include <vector>

namespace Model {

class ConfigLoaderManager : public Korvlib::EventTarget {
public:
    static ConfigLoaderManager& sharedConfigManager();

    ConfigLoaderManager();

    // A loader is removed, and destroyed, when it has loaded.
    void add(std::unique_ptr<ConfigLoaderBase> loader);
    void remove(const ConfigLoaderBase* loader);

    void load() { loadConfigVersions(); }

    Korvlib::Event<bool> allLoadedEvent;

private:
    void loadConfigVersions();
    void onLoadConfigVersionsSuccessSlot(const Korvlib::HttpSuccessData& answer);
    void onLoadConfigVersionsFailedSlot() { m_retryTimer.start(); }
    void onRetryTimeOut();
    void onConfigLoaded(ConfigLoaderBase* loader);
    void onConfigFailed(ConfigLoaderBase* loader) { loader->read(); }

    Utils::IntervalTimer m_retryTimer;
    std::vector<std::unique_ptr<ConfigLoaderBase>> m_loaders;
};

} // namespace Model
