// Six configurations ship as assets, and the configuration service may have newer ones. A loader hands the newest copy
// on the device to the model that uses it, downloads a newer one if there is one, and keeps that in the save once the
// model has accepted it. UI thread only.
#pragma once

#include "korvlib/events/Event.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvlib {
struct HttpSuccessData;
}

namespace Model {

class ConfigLoaderBase : public Korvlib::EventTarget {
public:
    std::string_view getUrlAcName() const { return m_source.action; }
    std::string_view getLocalKey() const { return m_source.key; }
    std::string_view getLocalPath() const { return m_source.path; }

    void setRemoteVersion(int version) { m_remoteVersion = version; }

    // Ends with one of the two events: at once, unless the remote version is the higher one. An installed file that
    // could not be used is named once a run: read again, it is taken as it was, unread.
    void read();

    // A listener may destroy the loader.
    Korvlib::Event<ConfigLoaderBase*> loadedEvent;
    Korvlib::Event<ConfigLoaderBase*> loadFailedEvent; // There is no usable copy at all.

protected:
    struct Source {
        std::string_view action; // At the service.
        std::string_view key;    // In the save.
        std::string_view path;   // Among the assets.
        // `source` names the text's origin in the log: the installed file, the saved copy or the service's answer.
        bool (*parse)(std::string_view text, std::string_view source);
        // For a model that reads the installed file itself as it is made: whether that gave it entries. The file is
        // then not parsed, nor named, a second time.
        bool (*installedUsable)() = nullptr;
    };

    explicit ConfigLoaderBase(const Source& source) : m_source(source) {}

private:
    void onHttpSuccessSlot(const Korvlib::HttpSuccessData& answer);
    void onHttpFailedSlot();

    Source m_source;
    int m_localVersion = 0;
    int m_remoteVersion = 0;
    bool m_parsedLocally = false;
};

struct ItemConfigLoader : ConfigLoaderBase {
    ItemConfigLoader();
};

struct ItemBuffConfigLoader : ConfigLoaderBase {
    ItemBuffConfigLoader();
};

struct PetConfigLoader : ConfigLoaderBase {
    PetConfigLoader();
};

struct PetFoodConfigLoader : ConfigLoaderBase {
    PetFoodConfigLoader();
};

struct DailySignInConfigLoader : ConfigLoaderBase {
    DailySignInConfigLoader();
};

struct LeagueConfigLoader : ConfigLoaderBase {
    LeagueConfigLoader();
};

// One of each, in the order above.
std::vector<std::unique_ptr<ConfigLoaderBase>> makeConfigLoaders();

// Reads all six as they are on the device, without asking the service. The pet, sign-in and league screens need it.
void loadLocalConfigs();

} // namespace Model
