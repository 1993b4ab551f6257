// The replies around playing a stage: the confirmed result, the unlocked stages and an opened chest.
#pragma once

#include "data/GiftData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Data {

// A friend whose score the player has just passed.
struct OvertakeInfo {
    std::uint32_t uid = 0;
    std::uint16_t rank = 0;
    std::uint32_t score = 0;
    std::string name;
    std::string avatar;
};

// A game's result as the server confirms it. The score and the coins, without additions, are the sums of their parts.
struct StructGameData {
    std::uint8_t status = 0;
    std::uint8_t flag = 0;
    std::uint32_t scorePart1 = 0;
    std::uint32_t coinPart1 = 0;
    std::uint16_t extraValue = 0;
    std::uint32_t coinAddition = 0;
    std::uint32_t scoreAddition = 0;
    std::uint32_t coinPart2 = 0;
    std::uint32_t scorePart2 = 0;
    std::uint32_t coinPart3 = 0;
    std::uint16_t rank = 0;
    std::uint32_t tailA = 0;
    std::uint32_t tailB = 0;
    std::vector<OvertakeInfo> overtakes;
};

struct StageInfoResponse {
    std::uint8_t status = 0;
    std::uint8_t valueA = 0;
    std::uint8_t valueB = 0;
    std::vector<std::uint8_t> listA;
    std::vector<std::uint8_t> listB;
};

struct StructOpenChest {
    std::uint8_t status = 0;
    std::uint8_t chest = 0; // From the request.
    std::vector<StructGift> gifts;
};

} // namespace Data
