// The replies that tell who the player is: ids, names, the sign-in calendar and the world rank.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Data {

struct StructNewUser {
    std::uint8_t status = 0;
    std::uint32_t uid = 0;
};

struct StructPlayerBaseInfo {
    std::uint8_t status = 0;
    std::uint32_t uid = 0;
};

// What the server knows of the player. The counters and the last two texts are only kept.
struct StructPlayerGameInfo : StructPlayerBaseInfo {
    std::string name;
    std::string avatar;
    std::string thirdText;
    std::string fourthText;
    std::uint32_t uidKey = 0; // The id that players see.
    std::uint8_t socialType = 0;
    std::uint32_t socialId = 0;
    std::int32_t coin = 0;
    std::int32_t diamond = 0;
    std::uint32_t counterA = 0;
    std::uint32_t thisWeekHighestScore = 0;
    std::uint32_t counterB = 0;
    std::uint8_t unlockedItemBoxes = 0;
    std::uint16_t petId = 0;
    std::uint8_t petLevel = 0;
    std::int32_t counterC = 0;
    std::int16_t counterD = 0; // Goes back to the server with a game's result.
    std::uint16_t soap = 0;
    std::uint16_t soapCountDown = 0; // Seconds until the next soap.
    std::uint8_t leagueId = 0;
    std::uint8_t recharged = 0;
};

// Another player, as the information pop-up shows them.
struct StructPlayerDetailInfo {
    std::uint8_t status = 0;
    std::uint32_t uid = 0;
    std::uint32_t id = 0; // The id that players see.
    std::uint32_t highestScore = 0;
    std::uint16_t petId = 0;
    std::uint8_t petLevel = 0;
    std::uint16_t coinPercent = 0;
    std::uint16_t scorePercent = 0;
    std::uint8_t leagueId = 0;
    std::uint8_t isFriend = 0;
    std::string name;
    std::string avatar;
    std::uint16_t goldCount = 0;
    std::uint16_t silverCount = 0;
    std::uint16_t bronzeCount = 0;
};

struct StructSignInGift {
    static constexpr std::uint8_t kNoList = 1;

    std::uint8_t status = 0;
    std::uint8_t flag = 0;
    std::vector<std::uint8_t> statuses; // One for each day, unless the flag is kNoList.
};

struct StructLoginResponse {
    std::uint8_t status = 0;
    std::int32_t uid = 0;
    std::int32_t rewardDiamond = 0;
};

struct StructChangeNameResponse {
    std::uint8_t status = 0;
    std::string name; // As the server stored it.
};

struct StructWorldRank {
    std::string name;
    std::int32_t score = 0;
};

struct StructWorldRankResponse {
    std::uint8_t status = 0;
    std::uint8_t count = 0;
    std::vector<StructWorldRank> ranks; // Best first.
    std::uint8_t selectedRank = 0;      // The player's own row, from 1; 0 when not listed.
};

} // namespace Data
