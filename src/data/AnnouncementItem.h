// A notice from the game's operators.
#pragma once

#include <cstdint>
#include <string>

namespace Data {

struct AnnouncementItem {
    std::uint32_t id = 0;
    std::uint32_t time = 0; // Of publication, in seconds since the epoch.
    std::string title;
    std::string content;
};

} // namespace Data
