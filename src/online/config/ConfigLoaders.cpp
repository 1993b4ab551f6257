#include "online/config/ConfigLoaders.h"

#include "engine/core/Log.h"
#include "engine/core/MissingAsset.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "korvlib/config/ConfigManager.h"
#include "korvlib/config/Json.h"
#include "korvlib/config/Settings.h"
#include "korvlib/http/HttpHelper.h"
#include "online/config/ConfigClient.h"
#include "online/config/ConfigRequest.h"
#include "online/config/LeagueFactory.h"
#include "platform/java/DeviceHelper.h"
#include "player/SqliteHelper.h"
#include "rules/items/ItemFactory.h"

#include <fmt/format.h>

#include <map>
#include <optional>
#include <string>

namespace Model {

using Client::ConfigClient;
using Utils::ItemFactory;
using Utils::SqliteHelper;

namespace {

constexpr std::string_view kNothingNewer = "0";

// A parser that belongs to a singleton.
template <auto owner, auto parse>
bool parseWith(std::string_view text, std::string_view source) {
    return (owner().*parse)(text, source);
}

// What each installed configuration read in this run gave: its version, and whether it could be used. The installed
// files do not change while the game runs: one that cannot be used has been named, and is neither parsed nor named
// again, however often a screen asks for the configurations. One that can is parsed again, so that its model holds it
// as before.
struct InstalledVerdict {
    int version = 0;
    bool usable = false;
};

class InstalledVerdicts {
public:
    std::optional<InstalledVerdict> find(std::string_view path) const {
        const auto known = m_verdicts.find(path);
        return known == m_verdicts.end() ? std::nullopt : std::optional(known->second);
    }
    void keep(std::string_view path, InstalledVerdict verdict) {
        m_verdicts.insert_or_assign(std::string(path), verdict);
    }

private:
    std::map<std::string, InstalledVerdict, std::less<>> m_verdicts;
};

} // namespace

void ConfigLoaderBase::read() {
    const std::optional<std::string> cached = SqliteHelper::shareSqliteHelper().getString(getLocalKey());
    // A model that reads the installed file itself has named what was wrong with it: here it is read for its version.
    const bool readByModel = !cached && m_source.installedUsable;
    InstalledVerdicts& verdicts = engine::singleton<InstalledVerdicts>();
    const std::optional<InstalledVerdict> known = cached || readByModel ? std::nullopt : verdicts.find(getLocalPath());
    if (known && !known->usable) {
        m_localVersion = known->version;
        m_parsedLocally = false;
    } else {
        const std::string text = cached        ? *cached
                                 : readByModel ? engine::files::read(getLocalPath()).value_or("")
                                               : Korvlib::FileHelper::readAllContent(getLocalPath());
        const std::string source = cached ? fmt::format("{} (the copy saved under {})", getLocalPath(), getLocalKey())
                                          : std::string(getLocalPath());
        if (readByModel)
            m_parsedLocally = m_source.installedUsable();
        else if (!text.empty())
            m_parsedLocally = m_source.parse(text, source);
        // Either way the service's copy is asked for when it is newer; the installed file is ours, the saved copy is
        // not.
        if (!m_parsedLocally && cached)
            engine::log::warning("{}: the copy saved under {} cannot be used", getLocalPath(), getLocalKey());
        else if (!m_parsedLocally && !readByModel)
            Korvlib::reportUnusableConf(getLocalPath(), text);
        // A text that cannot be used has been named for that: what is wrong with its version is not named as well.
        if (!m_parsedLocally)
            engine::isFirstTelling(source);
        if (!text.empty())
            m_localVersion = Korvlib::versionOf(Korvlib::Json::parse(text)["Version"], source);
        if (!cached && !readByModel)
            verdicts.keep(getLocalPath(), {m_localVersion, m_parsedLocally});
    }

    if (m_localVersion >= m_remoteVersion) {
        loadedEvent.fire(this);
        return;
    }
    auto* http = Korvlib::HttpHelper::create(Korvlib::Settings::shared().configServiceUrl);
    http->successEvent.connect(this, &ConfigLoaderBase::onHttpSuccessSlot);
    http->failedEvent.connect(this, &ConfigLoaderBase::onHttpFailedSlot);
    http->post(Utils::DeviceHelper::getGameVersionName(), getUrlAcName(),
               {{"conf_ver", std::to_string(m_localVersion)}});
}

void ConfigLoaderBase::onHttpSuccessSlot(const Korvlib::HttpSuccessData& answer) {
    if (answer.body == kNothingNewer) {
        loadedEvent.fire(this);
    } else if (m_source.parse(answer.body, fmt::format("the service's {}", getUrlAcName()))) {
        SqliteHelper::shareSqliteHelper().setString(getLocalKey(), answer.body);
        loadedEvent.fire(this);
    } else {
        onHttpFailedSlot();
    }
}

void ConfigLoaderBase::onHttpFailedSlot() {
    (m_parsedLocally ? loadedEvent : loadFailedEvent).fire(this);
}

ItemConfigLoader::ItemConfigLoader()
    : ConfigLoaderBase({ConfigAction::kItems, "KEY_ITEM_CONFIG", ItemFactory::kItemFile,
                        parseWith<ItemFactory::shareInstance, &ItemFactory::initItemConf>,
                        [] { return ItemFactory::shareInstance().installedItemsUsable(); }}) {}

ItemBuffConfigLoader::ItemBuffConfigLoader()
    : ConfigLoaderBase({ConfigAction::kItemBuffs, "KEY_ITEM_BUFF_CONFIG", ItemFactory::kItemBuffFile,
                        parseWith<ItemFactory::shareInstance, &ItemFactory::initItemBuffConf>,
                        [] { return ItemFactory::shareInstance().installedBuffsUsable(); }}) {}

PetConfigLoader::PetConfigLoader()
    : ConfigLoaderBase({ConfigAction::kPets, "KEY_PET_CONFIG", "conf/pet/pets.conf",
                        parseWith<ConfigClient::sharedShareClient, &ConfigClient::parsePetConfig>}) {}

PetFoodConfigLoader::PetFoodConfigLoader()
    : ConfigLoaderBase({ConfigAction::kPetFood, "KEY_PET_FOOD_CONFIG", "conf/pet/pet_food_price.conf",
                        parseWith<ConfigClient::sharedShareClient, &ConfigClient::parsePetFoodConfig>}) {}

DailySignInConfigLoader::DailySignInConfigLoader()
    : ConfigLoaderBase({ConfigAction::kDailySignIn, "KEY_DAILY_SIGNIN_CONFIG", "conf/mission/daily_sign.conf",
                        parseWith<ConfigClient::sharedShareClient, &ConfigClient::parseDailySignInConfig>}) {}

LeagueConfigLoader::LeagueConfigLoader()
    : ConfigLoaderBase({ConfigAction::kLeague, "KEY_LEAGUE_CONFIG", "conf/league/league_matches_reward.conf",
                        parseWith<LeagueFactory::sharedLeagueFactory, &LeagueFactory::init>}) {}

std::vector<std::unique_ptr<ConfigLoaderBase>> makeConfigLoaders() {
    std::vector<std::unique_ptr<ConfigLoaderBase>> loaders;
    loaders.push_back(std::make_unique<ItemConfigLoader>());
    loaders.push_back(std::make_unique<ItemBuffConfigLoader>());
    loaders.push_back(std::make_unique<PetConfigLoader>());
    loaders.push_back(std::make_unique<PetFoodConfigLoader>());
    loaders.push_back(std::make_unique<DailySignInConfigLoader>());
    loaders.push_back(std::make_unique<LeagueConfigLoader>());
    return loaders;
}

void loadLocalConfigs() {
    for (const auto& loader : makeConfigLoaders())
        loader->read();
}

} // namespace Model
