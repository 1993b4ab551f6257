/*
 * Starts and stops a scheduled tick, and works out a countdown from clock readings whenever it is
 * asked.
 */
#include "korvlib/time/Timers.h"

#include "engine/core/Clock.h"
#include "korvlib/time/TimeHelper.h"

#include <algorithm>
#include <utility>

namespace Utils {

void IntervalTimer::start() {
    // exchange() gives the old state, so a second start() does not schedule the tick again.
    if (!std::exchange(m_running, true))
        schedule(&IntervalTimer::tick, m_interval);
}

void IntervalTimer::stop() {
    if (std::exchange(m_running, false))
        unscheduleAll();
}

void CountDownTimer::start() {
    m_startTime = m_lastTime = engine::clock::seconds();
    m_inited = m_started = true;
}

void CountDownTimer::pause() {
    if (std::exchange(m_started, false))
        m_pauseTime = engine::clock::seconds();
}

void CountDownTimer::resume() {
    if (!m_inited || m_started)
        return;
    m_started = true;
    // Moves the start by the length of the pause: started at 100, paused at 104 and resumed at
    // 110, it becomes 106, and 4 seconds count as gone.
    m_startTime += engine::clock::seconds() - m_pauseTime;
}

void CountDownTimer::reset(int total) {
    *this = CountDownTimer(total != 0 ? total : m_totalTime);
}

int CountDownTimer::getTime() {
    if (m_started)
        m_lastTime = engine::clock::seconds();
    // Before start() both times are 0, which leaves the whole total.
    return static_cast<int>(std::max<std::int64_t>(0, m_totalTime - (m_lastTime - m_startTime)));
}

void CountDownTimer::fillCountdown(_countdown_value& value) {
    const auto left = static_cast<std::uint32_t>(getTime());
    value.hour = static_cast<int>(left / TimeHelper::kHour);
    value.minute = static_cast<int>(TimeHelper::getMinuteFromSecond(left));
    value.second = static_cast<int>(TimeHelper::getSecondFromSecond(left));
}

} // namespace Utils
