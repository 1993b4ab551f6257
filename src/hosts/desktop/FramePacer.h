// Keeps frames at a steady rate, whatever the monitor's, by sleeping. A frame that comes a little late is made up for;
// the frames lost in a stall are not.
#pragma once

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace desktop {

class FramePacer {
public:
    // Sleeps until the next frame is due, and gives the seconds since the last one.
    float awaitFrame(double intervalSeconds) {
        const auto interval =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(intervalSeconds));
        m_due = std::max(m_due + interval, Clock::now() - interval);
        std::this_thread::sleep_until(m_due);

        const Clock::time_point previous = std::exchange(m_last, Clock::now());
        return std::chrono::duration<float>(m_last - previous).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point m_due = Clock::now();
    Clock::time_point m_last = m_due;
};

} // namespace desktop
