// The rules keep time in whole milliseconds, which each owner hands down to what it owns.
#pragma once

#include <cstdint>

namespace Model {

// The longest that a stage waits on its clock for anything that it was told to wait for: a wave's delay, a mood's time,
// the boss's ice and darkness. A stage lasts as long as its waves keep coming and its customers stay, and a customer
// stays no longer than its moods: a day for one mood is already far beyond what any stage asks for (the benchmark's
// crowd waits that long). A longer wait would leave the bath house empty, or the boss unchanged, for longer than
// anyone stays in it; and a clock of 32 bits, which wraps after 24 days, never reaches a wait of days much beyond.
inline constexpr std::int32_t kLongestWaitMs = 86'400'000;

// Clocks are 32 bits wide, and wrap.
constexpr std::int32_t advanced(std::int32_t clock, std::int32_t ms) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(clock) + static_cast<std::uint32_t>(ms));
}

class ISchedulable {
public:
    virtual ~ISchedulable() = default;

    virtual void updateMS(std::int32_t ms) = 0;
};

// Has a clock of its own: the age of a customer or an item, the time of a stage.
class Schedulable : public ISchedulable {
public:
    void updateMS(std::int32_t ms) override { m_elapsed = advanced(m_elapsed, ms); }

    std::int32_t getElapsed() const { return m_elapsed; }

protected:
    void setElapsed(std::int32_t ms) { m_elapsed = ms; }

private:
    std::int32_t m_elapsed = 0;
};

} // namespace Model
