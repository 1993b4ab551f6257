// What the pet screens show of a pet: its entry in the pet table, and its state for feeding and for upgrading.
#pragma once

#include "data/ItemTypes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace Data {

struct PetItem {
    _pet_id id = _pet_id::Eggy;
    int level = 0;
    bool current = false; // The pet in use.
    bool owned = false;
    int coin = 0; // One of the two prices is 0.
    int diamond = 0;
    int highestLevel = 0;
    std::string name;
    std::string comment;
    std::string resource; // The sprite frame of its body.
    bool buyEnabled = true;
};

struct PetInfo {
    _pet_id petId = _pet_id::Eggy;
    std::uint16_t level = 0;
    std::uint16_t love = 0;
    std::uint16_t loveLimit = 0;
    std::uint32_t lockSeconds = 0; // Until normal food may be given again.
    std::string name;
    std::string resource;
};

// Bonuses are in percent.
struct PetGradeInfo {
    static constexpr std::size_t kEffectCount = 5;

    _pet_id petId = _pet_id::Eggy;
    std::array<int, kEffectCount> effectTime{};     // Milliseconds.
    std::array<int, kEffectCount> effectProgress{}; // Percent.
    int scorePlus = 0;
    int coinPlus = 0;
    int nextScorePlus = 0;
    int nextCoinPlus = 0;
    int coinCost = 0; // One of the two prices is 0.
    int diamondCost = 0;
    int level = 0;
    int highestLevel = 0;
    std::string nextEffects; // One to a line.
    std::string name;
    std::string comment;
    std::string resource;
};

} // namespace Data
