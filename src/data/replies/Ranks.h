// The replies about the friends' ranks and the league.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Data {

// The game only carries these rows, so their fields are named by position.
struct StructRank {
    std::uint8_t status = 0;
    std::uint32_t value1 = 0;
    std::uint16_t value2 = 0;
    std::uint16_t value3 = 0;
    std::uint8_t value4 = 0;
    std::uint16_t value5 = 0;
    std::uint32_t value6 = 0;
    std::uint32_t value7 = 0;
    std::uint32_t value8 = 0;
    std::string text1;
    std::string text2;
    std::string text3;
};

struct StructRankList {
    std::uint8_t status = 0;
    StructRank own;
    std::vector<StructRank> ranks;
    std::uint8_t page = 0; // From the request, unless it was refused.
    std::uint32_t extraValue = 0;
};

struct StructLastWeekRank {
    std::uint8_t status = 0;
    StructRank own;
    std::vector<StructRank> ranks;
};

struct StructUpdateSignature {
    std::uint8_t status = 0;
    std::string signature; // From the request.
};

struct StructLeagueLastWeek {
    std::uint8_t status = 0;
    std::uint8_t changed = 0;
    std::uint8_t changeKind = 0; // 1 promotion, 2 relegation.
    std::uint8_t newLeagueId = 0;
    std::uint8_t oldLeagueId = 0; // 0 when the player had none.
    std::uint8_t value = 0;
};

struct StructLeagueRankItem {
    std::uint8_t status = 0;
    std::uint32_t uid = 0;
    std::uint8_t rank = 0;
    std::uint32_t score = 0;
    std::string name;
    std::string avatarUrl;
    std::uint16_t petId = 0;
    std::uint8_t petLevel = 0;
};

// The player's own entry, and the table.
struct StructLeagueList {
    std::uint8_t status = 0;
    std::uint32_t countDown = 0; // Seconds until the season ends.
    std::uint8_t leagueId = 0;
    std::uint8_t displayType = 0; // 1: the position is a place. Otherwise it is a percentage.
    std::uint8_t position = 0;
    std::uint32_t score = 0;
    std::string name;
    std::string avatarUrl;
    std::uint16_t petId = 0;
    std::uint8_t petLevel = 0;
    std::vector<StructLeagueRankItem> ranks;
};

} // namespace Data
