// The six levels of the league. The list is empty until a configuration is handed in, as LeagueConfigLoader does.
#pragma once

#include "data/League.h"

#include <string_view>
#include <vector>

namespace Model {

class LeagueFactory {
public:
    static LeagueFactory& sharedLeagueFactory();

    // Replaces the list. False, with no change, unless the text is JSON with a "Config" that lists leagues. A league
    // with a value that cannot be used, or with a level that an earlier one gave, refuses the whole text, and is
    // named in the log with `source`.
    bool init(std::string_view text, std::string_view source = "the league configuration");

    int getVersion() const { return m_version; }
    const std::vector<League>& getLeagues() const { return m_leagues; }

    // The first league stands in for an unknown id. Null while the list is empty.
    const League* getLeague(_league_id id) const;

private:
    std::vector<League> m_leagues;
    int m_version = 0;
};

} // namespace Model
