/*
 * Runs the time helpers and timers on a clock that the tests move themselves, so that exact
 * seconds can be expected. The helpers and CountDownTimer follow engine::clock::advance, while
 * IntervalTimer is driven by ticks.
 */
#include "engine/core/Clock.h"
#include "korvlib/time/TimeHelper.h"
#include "korvlib/time/Timers.h"
#include "support/Sandbox.h"
#include "support/Ticks.h"

#include <gmock/gmock.h>

#include <memory>

namespace {

using namespace Utils;
using enum _COUNT_DOWN_;

// Unqualified, TimeHelper is the one of Utils; setting its time leaves that of Korvlib alone.
TEST(TimeHelper, TheTwoServerClocksAreSetApart) {
    TimeHelper::initServerTimeStamp(5000);
    engine::clock::advance(10);
    EXPECT_EQ(TimeHelper::getServerTimeStamp(), 5010u);
    EXPECT_EQ(Korvlib::TimeHelper::getServerTimeStamp(), test::kStartSeconds + 10);
}

TEST(TimeHelper, MillisecondsSubtractAcrossTheWrap) {
    // Stops 100 ms before a multiple of 2^32 ms. A quarter of a second later a 32-bit count stands
    // at 150, and 150 - (2^32 - 100) comes out as 250 in unsigned arithmetic.
    engine::clock::stopAt((std::int64_t{400} << 32) - 100);
    const auto before = TimeHelper::getTimeOfDayMilliSec();
    engine::clock::advance(0.25);
    EXPECT_EQ(TimeHelper::getTimeOfDayMilliSec() - before, 250u);
}

TEST(TimeHelper, Texts) {
    EXPECT_EQ(TimeHelper::format(59), "00:59");
    EXPECT_EQ(TimeHelper::format(3599), "59:59");
    EXPECT_EQ(TimeHelper::format(3600), "01:00:00");
    EXPECT_EQ(TimeHelper::format(101 * 3600), "101:00:00");
    EXPECT_THAT(TimeHelper::getTimeByTimestamp(test::kStartSeconds + 7), testing::MatchesRegex("2024-01-1.--..:..:07"));
    EXPECT_THAT(TimeHelper::getTimeByTimestampYMD(test::kStartSeconds), testing::MatchesRegex("2024-01-1[56]"));
}

TEST(TimeHelper, TimeLeftAndTimeGoneByChangeUnitAtDifferentBorders) {
    const struct {
        std::uint32_t seconds;
        TimeHelper::Span within;
        TimeHelper::Span before;
    } cases[] = {
        {59, {COUNT_DOWN_SECOND, 59}, {COUNT_DOWN_SECOND, 59}}, {60, {COUNT_DOWN_MINUTE, 1}, {COUNT_DOWN_SECOND, 60}},
        {3600, {COUNT_DOWN_HOUR, 1}, {COUNT_DOWN_MINUTE, 60}},  {86399, {COUNT_DOWN_HOUR, 23}, {COUNT_DOWN_HOUR, 23}},
        {86400, {COUNT_DOWN_DAY, 1}, {COUNT_DOWN_HOUR, 24}},    {90000, {COUNT_DOWN_DAY, 1}, {COUNT_DOWN_HOUR, 25}},
        {90001, {COUNT_DOWN_DAY, 1}, {COUNT_DOWN_DAY, 1}},
    };
    // Within moves up at the full unit, so 60 seconds are 1 minute, where Before still says 60
    // seconds. Before turns to days above 25 hours: 90000 gives 25 hours, 90001 gives 1 day.
    for (const auto& expected : cases) {
        EXPECT_EQ(TimeHelper::getCountdownTypeWithin(expected.seconds), expected.within) << expected.seconds;
        EXPECT_EQ(TimeHelper::getCountdownTypeBefore(expected.seconds), expected.before) << expected.seconds;
    }
}

TEST(IntervalTimer, TicksOncePerIntervalUntilItIsStoppedOrDestroyed) {
    auto timer = std::make_unique<IntervalTimer>(1);
    int ticks = 0;
    Korvlib::EventTarget listener;
    timer->tickEvent.connect(&listener, [&] {
        if (++ticks == 3)
            timer.reset();
    });
    timer->start();
    // A second start must not double the ticks: 2.5 seconds give 2.
    timer->start();
    test::tickFor(2.5f);
    timer->stop();
    test::tickFor(2);
    // A third tick would have destroyed the timer used next, so the test has to stop here if the
    // count is wrong.
    ASSERT_EQ(ticks, 2);
    timer->start();
    test::tickFor(3);
    EXPECT_EQ(ticks, 3);
}

TEST(CountDownTimer, APauseDoesNotCount) {
    CountDownTimer timer(3735);
    timer.pause();
    timer.resume();
    EXPECT_FALSE(timer.isStarted());

    timer.start();
    engine::clock::advance(10);
    // 3735 seconds are 1:02:15. Resuming without a pause changes nothing, so after the 10 seconds
    // 1:02:05 is left.
    timer.resume();
    _countdown_value left;
    timer.fillCountdown(left);
    EXPECT_THAT(left, testing::FieldsAre(1, 2, 5));

    timer.pause();
    engine::clock::advance(30);
    EXPECT_EQ(timer.getTime(), 3725);
    timer.resume();
    engine::clock::advance(5);
    EXPECT_EQ(timer.getStartedTime(), 15);
    engine::clock::advance(9000);
    EXPECT_EQ(timer.getTime(), 0);

    // A reset to 0 brings back the duration of 3735.
    timer.reset(0);
    EXPECT_EQ(timer.getTime(), 3735);
    EXPECT_FALSE(timer.isInit());
}

} // namespace
