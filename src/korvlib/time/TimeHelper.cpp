/*
 * Keeps two server clocks on top of one local clock, and turns seconds into texts and countdown
 * units. Setting a server clock stores the server's time beside the local time of that moment;
 * reading it adds the difference to the local time, so it runs on between two settings. Both
 * TimeHelper classes use the same template, but each has its own instance of it.
 */
#include "korvlib/time/TimeHelper.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

#include <array>
#include <ctime>

namespace {

// One for each helper.
template <class Helper>
struct ServerClock {
    static ServerClock& shared() { return engine::singleton<ServerClock>(); }

    // Unsigned arithmetic wraps, so a server behind the local clock works too: set to 100 at local
    // 130, it gives 135 + (100 - 130) = 105 five seconds later.
    std::uint32_t now() const { return Korvlib::TimeHelper::getLocalTimestamp() + (m_server_ts - m_local_ts); }

    void set(std::uint32_t serverSeconds) {
        m_server_ts = serverSeconds;
        m_local_ts = Korvlib::TimeHelper::getLocalTimestamp();
    }

private:
    std::uint32_t m_server_ts = 0;
    std::uint32_t m_local_ts = 0;
};

std::string localTimeText(std::time_t timestamp, const char* pattern) {
    std::tm local{};
    localtime_r(&timestamp, &local);
    std::array<char, 32> buffer{};
    // strftime() returns 0 when the text does not fit, which would leave it empty; the longer
    // pattern used below needs 20 characters for a four-digit year.
    std::string text(buffer.data(), std::strftime(buffer.data(), buffer.size(), pattern, &local));
    engine::log::debug("{}", text);
    return text;
}

} // namespace

namespace Korvlib {

std::uint32_t TimeHelper::getLocalMilliSecond() {
    return static_cast<std::uint32_t>(engine::clock::milliseconds());
}

std::uint32_t TimeHelper::getLocalTimestamp() {
    return static_cast<std::uint32_t>(engine::clock::seconds());
}

std::uint32_t TimeHelper::getServerTimeStamp() {
    return ServerClock<TimeHelper>::shared().now();
}

void TimeHelper::initServerTimeStamp(std::uint32_t serverSeconds) {
    ServerClock<TimeHelper>::shared().set(serverSeconds);
}

} // namespace Korvlib

namespace Utils {

std::uint32_t TimeHelper::getServerTimeStamp() {
    return ServerClock<TimeHelper>::shared().now();
}

void TimeHelper::initServerTimeStamp(std::uint32_t serverSeconds) {
    ServerClock<TimeHelper>::shared().set(serverSeconds);
}

std::string TimeHelper::format(std::uint32_t seconds) {
    const std::string rest = fmt::format("{:02}:{:02}", getMinuteFromSecond(seconds), getSecondFromSecond(seconds));
    // Hours are not cut off at a day: 90000 seconds give "25:00:00".
    return seconds < kHour ? rest : fmt::format("{:02}:{}", seconds / kHour, rest);
}

// A bound belongs to the larger unit: 3599 is 59 minutes, and 3600 is 1 hour.
TimeHelper::Span TimeHelper::getCountdownTypeWithin(std::uint32_t seconds) {
    if (seconds < kMinute)
        return {_COUNT_DOWN_::COUNT_DOWN_SECOND, seconds};
    if (seconds < kHour)
        return {_COUNT_DOWN_::COUNT_DOWN_MINUTE, seconds / kMinute};
    if (seconds < kDay)
        return {_COUNT_DOWN_::COUNT_DOWN_HOUR, seconds / kHour};
    return {_COUNT_DOWN_::COUNT_DOWN_DAY, seconds / kDay};
}

// Here a bound stays with the smaller unit: 3600 is 60 minutes, 90000 is 25 hours, and 90001 is 1
// day.
TimeHelper::Span TimeHelper::getCountdownTypeBefore(std::uint32_t seconds) {
    if (seconds <= kMinute)
        return {_COUNT_DOWN_::COUNT_DOWN_SECOND, seconds};
    if (seconds <= kHour)
        return {_COUNT_DOWN_::COUNT_DOWN_MINUTE, seconds / kMinute};
    if (seconds <= kDay + kHour)
        return {_COUNT_DOWN_::COUNT_DOWN_HOUR, seconds / kHour};
    return {_COUNT_DOWN_::COUNT_DOWN_DAY, seconds / kDay};
}

std::string TimeHelper::getTimeByTimestamp(std::uint32_t timestamp) {
    return localTimeText(timestamp, "%Y-%m-%d--%H:%M:%S");
}

std::string TimeHelper::getTimeByTimestampYMD(std::uint32_t timestamp) {
    return localTimeText(timestamp, "%Y-%m-%d");
}

} // namespace Utils
