// The game's clocks and time texts. There are two server-adjusted clocks, which know nothing of each other: Korvlib's
// stamps signed HTTP requests, and Utils' is the one that the time service sets. Each is the local clock until it is
// set.
#pragma once

#include <cstdint>
#include <string>

namespace Korvlib {

class TimeHelper {
public:
    // Wraps round: only the difference of two readings means anything.
    static std::uint32_t getLocalMilliSecond();

    // In seconds since the Unix epoch.
    static std::uint32_t getLocalTimestamp();
    static std::uint32_t getServerTimeStamp();
    static void initServerTimeStamp(std::uint32_t serverSeconds);
};

} // namespace Korvlib

namespace Utils {

enum class _COUNT_DOWN_ { COUNT_DOWN_SECOND = 0, COUNT_DOWN_MINUTE = 1, COUNT_DOWN_HOUR = 2, COUNT_DOWN_DAY = 3 };

class TimeHelper {
public:
    static constexpr std::uint32_t kMinute = 60;
    static constexpr std::uint32_t kHour = 60 * kMinute;
    static constexpr std::uint32_t kDay = 24 * kHour;

    // A span of time, rounded down to one unit.
    struct Span {
        _COUNT_DOWN_ unit;
        std::uint32_t value;

        bool operator==(const Span&) const = default;
    };

    struct DaysAndHours {
        std::uint32_t days;
        std::uint32_t hours;
    };

    static std::uint32_t getTimeOfDayMilliSec() { return Korvlib::TimeHelper::getLocalMilliSecond(); }
    static std::uint32_t getServerTimeStamp();
    static void initServerTimeStamp(std::uint32_t serverSeconds);

    // "59:59", and from an hour on "01:00:00".
    static std::string format(std::uint32_t seconds);

    static DaysAndHours getTimeFormatDay(std::uint32_t seconds) { return {seconds / kDay, getHourFromSecond(seconds)}; }
    static std::uint32_t getSecondFromSecond(std::uint32_t seconds) { return seconds % kMinute; }
    static std::uint32_t getMinuteFromSecond(std::uint32_t seconds) { return seconds % kHour / kMinute; }
    static std::uint32_t getHourFromSecond(std::uint32_t seconds) { return seconds % kDay / kHour; }

    // For the time that is left: the largest unit that fits.
    static Span getCountdownTypeWithin(std::uint32_t seconds);

    // For the time gone by: up to 60 seconds, 60 minutes and 25 hours.
    static Span getCountdownTypeBefore(std::uint32_t seconds);

    // In local time: "2024-01-15--12:00:00" and "2024-01-15".
    static std::string getTimeByTimestamp(std::uint32_t timestamp);
    static std::string getTimeByTimestampYMD(std::uint32_t timestamp);
};

} // namespace Utils
