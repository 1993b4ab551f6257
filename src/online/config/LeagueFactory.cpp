#include "online/config/LeagueFactory.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "korvlib/config/ConfEntries.h"
#include "korvlib/config/ConfigManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace Model {

namespace {

using Korvlib::Json;

// A bonus in percent, which the board shows as "+N%"; far beyond what any league gives.
constexpr int kLargestAddition = 1'000;
constexpr int kWhole = 100;

// Of the players of a league, the share that moves up and the share that stays add up to no more than all of them.
League readLeague(const Json& entry, std::size_t index) {
    const std::string where = Korvlib::elementOf("Config", index);
    const auto number = [&](std::string_view key, int low, int high) {
        return Korvlib::requiredInt(entry[key], low, high, fmt::format("{}.{}", where, key));
    };
    const auto id = static_cast<_league_id>(
        number("Level", static_cast<int>(_league_id::Lowest), static_cast<int>(_league_id::Highest)));
    const int addition = number("CoinAddition", 0, kLargestAddition);
    std::string name = Korvlib::checkedString(entry["Name"], where + ".Name");
    const int upgrade = number("UpgradeRate", 0, kWhole);
    return {id, addition, std::move(name), upgrade, number("DrawRate", 0, kWhole - upgrade)};
}

} // namespace

LeagueFactory& LeagueFactory::sharedLeagueFactory() {
    return engine::singleton<LeagueFactory>();
}

bool LeagueFactory::init(std::string_view text, std::string_view source) {
    const Json document = Json::parse(text);
    std::vector<League> leagues;
    std::size_t index = 0;
    for (const Json& entry : document["Config"].elements()) {
        try {
            leagues.push_back(readLeague(entry, index++));
        } catch (const Korvlib::BadEntry& bad) {
            engine::log::error("{}: {}; the league is left out", source, bad.what());
        }
    }
    if (leagues.empty())
        return false;

    m_version = Korvlib::versionOf(document["Version"], source);
    m_leagues = std::move(leagues);
    return true;
}
const League* LeagueFactory::getLeague(_league_id id) const {
    if (m_leagues.empty())
        return nullptr;
    const auto found = std::ranges::find(m_leagues, id, &League::getId);
    return found == m_leagues.end() ? &m_leagues.front() : &*found;
}

} // namespace Model
