// Time for tests without a screen, in which no director ticks the scheduler.
#pragma once

#include <functional>

namespace dev {

// Runs frames of 1/60 s: the clock advances, the scheduler ticks, and the release pool is drained.
void tickFor(float seconds);

// Waits for other threads: runs frames that take no game time until `done`. False after ten real seconds.
[[nodiscard]] bool tickUntil(const std::function<bool()>& done);

} // namespace dev
