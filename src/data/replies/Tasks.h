// The task lists. A task is known by its kind and taskId together.
#pragma once

#include "data/GiftData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Data {

struct StructTask {
    std::uint8_t kind = 0;
    std::uint16_t taskId = 0;
    std::uint32_t progress = 0;
    std::uint32_t target = 0;
    std::string text;
    StructGift reward;
};

struct StructTasks {
    std::uint8_t status = 0;
    std::vector<StructTask> tasks;
};

} // namespace Data
