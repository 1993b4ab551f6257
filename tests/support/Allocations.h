// Counts what a piece of work allocates, for tests that hold a hot path to allocating nothing. The count is kept for
// each thread, so work on other threads does not disturb it.
#pragma once

#include <functional>

namespace test {

// How often `work` allocates on this thread.
int countAllocations(const std::function<void()>& work);

} // namespace test
