/*
 * Checks that a TimeSpan holds one signed, whole number of milliseconds however it was made, and
 * that its parts, totals and date arithmetic follow from that number.
 */
#include "base/time_span.hpp"

#include <gmock/gmock.h>

using namespace std::chrono_literals;

TEST(TimeSpan, HoldsWholeMillisecondsFlooredFromAnyUnit) {
    // Flooring goes toward minus infinity, not toward zero: 1.9999 s is 1999.9 ms and becomes
    // 1999, while -0.5 becomes -1.
    const struct {
        TimeSpan span;
        double milliseconds;
    } cases[] = {
        {TimeSpan::fromSeconds(1.9999), 1999}, {TimeSpan(-0.5), -1},
        {TimeSpan::fromMinutes(1.5), 90'000},  {TimeSpan::fromHours(-0.25), -900'000},
        {TimeSpan::fromDays(2), 172'800'000},  {TimeSpan::fromMilliseconds(3.7), 3},
    };
    for (const auto& [span, milliseconds] : cases) EXPECT_EQ(span.totalMilliseconds(), milliseconds);
}

TEST(TimeSpan, SplitsIntoPartsThatKeepTheSignOfTheWhole) {
    const TimeSpan day = TimeSpan::fromHours(25);
    EXPECT_EQ(day.days(), 1);
    EXPECT_EQ(day.hours(), 1);
    EXPECT_EQ(day.totalHours(), 25);
    EXPECT_DOUBLE_EQ(day.totalDays(), 25.0 / 24);

    // Each part is what the larger ones leave over, so a negative span gives five negative parts
    // instead of borrowing from its days.
    const TimeSpan back(-(2 * 86'400'000.0 + 3 * 3'600'000 + 4 * 60'000 + 5'000 + 6));
    EXPECT_EQ(std::tuple(back.days(), back.hours(), back.minutes(), back.seconds(), back.milliseconds()),
              std::tuple(-2, -3, -4, -5, -6));
    EXPECT_DOUBLE_EQ(back.totalSeconds(), -183'845.006);
    EXPECT_DOUBLE_EQ(TimeSpan::fromSeconds(90).totalMinutes(), 1.5);
}

TEST(TimeSpan, MeasuresBetweenDatesAndAddsToOne) {
    const TimeSpan::Date start{1'700'000'000'000ms}, end{1'700'000'090'250ms};
    const TimeSpan span = TimeSpan::fromDates(start, end);
    EXPECT_EQ(span.totalMilliseconds(), 90'250);
    EXPECT_EQ(TimeSpan::fromDates(end, start).totalMilliseconds(), -90'250);
    EXPECT_EQ(span.add(start), end);
    // add returns a new date and leaves its argument as it was.
    EXPECT_EQ(start, TimeSpan::Date{1'700'000'000'000ms});
}
