// The weekly league: its six levels, the standings as the league screen shows them, and a move between levels.
#pragma once

#include "data/ItemTypes.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The levels are known by number only, from Lowest to Highest.
enum class _league_id { None = 0, Lowest = 1, Highest = 6 };

namespace Model {

// One level, from the league configuration. Rates are in percent.
class League {
public:
    League(_league_id id, int coinAdditionRate, std::string name, int upgradeRate, int drawRate)
        : m_id(id), m_coinAdditionRate(coinAdditionRate), m_name(std::move(name)), m_upgradeRate(upgradeRate),
          m_drawRate(drawRate) {}

    _league_id getId() const { return m_id; }
    int getCoinAdditionRate() const { return m_coinAdditionRate; }
    const std::string& getName() const { return m_name; }

    // The shares of its players who move up, and who stay.
    int getUpgradeRate() const { return m_upgradeRate; }
    int getDrawRate() const { return m_drawRate; }

private:
    _league_id m_id;
    int m_coinAdditionRate;
    std::string m_name;
    int m_upgradeRate;
    int m_drawRate;
};

} // namespace Model

namespace Data {

struct LeagueListItemData {
    // How the position reads. Whatever is not a place is a percentage.
    enum class DisplayType { None = 0, Place = 1, Percentage = 2 };

    std::uint32_t uid = 0;
    std::string name;
    std::string avatarUrl;
    _league_id leagueId = _league_id::None; // In the player's own entry only.
    DisplayType displayType = DisplayType::None;
    std::uint8_t position = 0;
    std::uint32_t score = 0;
    _pet_id petId = _pet_id::None;
    std::uint8_t petLevel = 0;
};

struct LeagueListData {
    std::uint32_t countDown = 0; // Seconds until the league week ends.
    LeagueListItemData own;
    std::vector<LeagueListItemData> rows; // Best first.
};

struct LeagueLevelChangeData {
    enum class Type { None = 0, Promotion = 1, Demotion = 2 };

    Type type = Type::None;
    _league_id previous = _league_id::None;
    _league_id current = _league_id::None;
    int percentage = 0; // For the text that shares a promotion.
};

} // namespace Data
