#include "online/config/LeagueFactory.h"

#include "engine/core/MissingAsset.h"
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

// The table is taken whole or not at all: a player of a level left out would be shown the lowest one's name and bonus,
// and the ladder would lack its rung.
bool LeagueFactory::init(std::string_view text, std::string_view source) {
    const Json document = Json::parse(text);
    std::vector<Json> entries;
    try {
        entries = Korvlib::checkedList(document["Config"], "Config");
    } catch (const Korvlib::BadEntry& bad) {
        engine::reportLeftOut(source, bad, "the configuration");
        return false;
    }
    std::vector<League> leagues;
    try {
        Korvlib::UniqueIds levels;
        for (std::size_t index = 0; index < entries.size(); ++index) {
            leagues.push_back(readLeague(entries[index], index));
            levels.note(static_cast<int>(leagues.back().getId()),
                        fmt::format("{}.Level", Korvlib::elementOf("Config", index)));
        }
    } catch (const Korvlib::BadEntry& bad) {
        engine::reportLeftOut(source, bad, "the whole table of leagues");
        return false;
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
