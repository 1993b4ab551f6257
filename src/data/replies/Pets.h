// The replies about pets and the pet lottery.
#pragma once

#include "data/GiftData.h"
#include "data/replies/Economy.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Data {

struct StructPetInfo {
    std::uint8_t status = 0;
    std::uint32_t ownerUid = 0; // From the request.
    std::uint16_t petId = 0;
    std::uint8_t level = 0; // Not in the reply to a feeding.
    std::uint8_t listValue = 0;
    std::uint8_t listed = 0; // 1 in the rows of the pet list.
    std::uint16_t love = 0;
    std::uint16_t loveMax = 0;
    std::uint32_t countDown = 0; // Seconds until normal food may be given again.
    std::uint16_t foodId = 0;    // From the feeding request.
};

struct StructPetInfoList {
    std::uint8_t status = 0;
    std::vector<StructPetInfo> pets;
};

struct StructBuyPet {
    std::uint8_t status = 0;
    std::uint16_t petId = 0; // From the request.
    StructEconomy economy;
};

struct StructPetOptionResult {
    std::uint8_t status = 0;
    std::uint16_t petId = 0;
    std::uint8_t value = 0;
};

// Bonuses are in percent.
struct StructPetUpgradeResult {
    static constexpr std::size_t kEffectCount = 5;

    std::uint8_t status = 0;
    bool upgraded = false; // From the request: false when it only asked.
    std::uint16_t value = 0;
    std::uint8_t level = 0;
    std::uint8_t maxLevel = 0;
    std::array<std::uint16_t, kEffectCount> times{}; // Milliseconds.
    std::array<std::uint8_t, kEffectCount> percents{};
    std::uint16_t scorePlus = 0;
    std::uint16_t coinPlus = 0;
    std::uint16_t nextPlus1 = 0; // The next level's score bonus.
    std::uint16_t nextPlus2 = 0; // The next level's coin bonus.
    std::uint16_t coinCost = 0;
    std::uint16_t diamondCost = 0;
    std::array<std::uint8_t, kEffectCount> effects{}; // What the next level improves; 0 is nothing.
};

struct StructLottery {
    std::uint8_t position = 0;
    StructGift gift;
};

struct StructStartLotteryInfo {
    std::uint8_t status = 0;
    std::vector<std::uint8_t> costs; // Diamonds, for each draw in turn.
    std::vector<StructLottery> prizes;
};

struct StructLotteryResult {
    std::uint8_t status = 0;
    std::uint8_t prizePosition = 0;
    std::uint32_t value = 0;
    StructEconomy economy;
    StructSoap soap;
};

} // namespace Data
