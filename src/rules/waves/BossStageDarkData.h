// The darkness of a boss stage. After its trigger time it deepens by one level every fifth of its dark rate, up to 5.
#pragma once

#include <cstdint>

namespace Model {

class BossStageDarkData {
public:
    enum class Change { Up = 1, Down = 2, None = 3 };

    // Both in milliseconds. With a rate of 0 or less it never gets dark.
    BossStageDarkData(std::int32_t triggerTime, std::int32_t darkRate)
        : m_triggerTime(static_cast<float>(triggerTime)), m_darkRate(static_cast<float>(darkRate)) {}

    int getLevel() const { return m_level; }

    Change update(float ms);

    // The light is back, and fades again without waiting for the trigger time.
    void cancel();

    void reset();

private:
    float m_triggerTime;
    float m_darkRate;
    bool m_started = false;
    float m_timer = 0;
    int m_level = 0;
};

} // namespace Model
