#pragma once

#include <functional>

namespace test {

// How often `work` allocates on this thread.
int countAllocations(const std::function<void()>& work);

} // namespace test
