#pragma once

#include "data/ItemTypes.h"

#include <cstdint>
#include <string>

namespace Data {

// One row of the friends' ranking.
struct RankItem {
    std::uint32_t uid = 0;
    int place = 0; // 0 for a player who has none yet.
    int score = 0;
    std::uint8_t flag = 0; // Only carried.
    bool isSelf = false;
    int soapCoolDown = 0; // Seconds until this friend may be given soap again.
    _pet_id petId{};
    int petLevel = 0;
    std::string name;
    std::string avatarUrl;
    std::string comment;
};

} // namespace Data
