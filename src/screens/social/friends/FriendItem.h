#pragma once

#include <cstdint>
#include <string>

namespace Data {

// A player in the tables of the friends scene.
struct FriendItem {
    bool handled = false; // Invited, or answered, already.
    std::uint32_t uid = 0;
    std::uint32_t displayId = 0;
    std::uint32_t bestScore = 0;
    std::string name;
    std::string avatarUrl;
    std::string note;
};

} // namespace Data
