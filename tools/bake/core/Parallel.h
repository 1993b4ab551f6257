// Spreads a loop over the processor's cores. Loops may nest: all of them share one allowance of threads.
#pragma once

#include <cstddef>
#include <functional>

namespace bake {

// Calls `work` for 0 to `count` - 1. When calls throw, the first exception is thrown again after all have ended.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace bake
