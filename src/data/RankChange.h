// How a finished game moved the player among their friends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Data {

struct RankChangeItemData {
    std::uint32_t uid = 0;
    std::uint32_t rank = 0;
    std::string avatar;
    std::string name;
    std::uint32_t score = 0;
};

struct RankChangeData {
    RankChangeItemData own;
    std::vector<RankChangeItemData> overtaken;
};

} // namespace Data
