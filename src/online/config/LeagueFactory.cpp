#include "online/config/LeagueFactory.h"

#include "engine/core/Singleton.h"
#include "korvlib/config/Json.h"

#include <algorithm>

namespace Model {

namespace {

bool isLeague(const Korvlib::Json& entry) {
    return entry["Level"].isInt() && entry["CoinAddition"].isInt() && entry["Name"].isString() &&
           entry["UpgradeRate"].isInt() && entry["DrawRate"].isInt();
}

} // namespace

LeagueFactory& LeagueFactory::sharedLeagueFactory() {
    return engine::singleton<LeagueFactory>();
}

bool LeagueFactory::init(std::string_view text) {
    const Korvlib::Json document = Korvlib::Json::parse(text);
    const std::vector<Korvlib::Json> entries = document["Config"].elements();
    if (entries.empty() || !std::ranges::all_of(entries, isLeague))
        return false;

    m_version = document["Version"].asInt();
    m_leagues.clear();
    for (const Korvlib::Json& entry : entries) {
        m_leagues.emplace_back(static_cast<_league_id>(entry["Level"].asInt()), entry["CoinAddition"].asInt(),
                               entry["Name"].asString(), entry["UpgradeRate"].asInt(), entry["DrawRate"].asInt());
    }
    return true;
}

const League* LeagueFactory::getLeague(_league_id id) const {
    if (m_leagues.empty())
        return nullptr;
    const auto found = std::ranges::find(m_leagues, id, &League::getId);
    return found == m_leagues.end() ? &m_leagues.front() : &*found;
}

} // namespace Model
