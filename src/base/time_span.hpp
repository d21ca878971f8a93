#pragma once

#include <chrono>

/// A span of time in whole milliseconds; negative for one that runs backwards. It never changes once made.
class TimeSpan {
public:
    using Date = std::chrono::system_clock::time_point;

    static constexpr double MILLISECONDS_IN_DAY = 86'400'000;
    static constexpr double MILLISECONDS_IN_HOUR = 3'600'000;
    static constexpr double MILLISECONDS_IN_MINUTE = 60'000;
    static constexpr double MILLISECONDS_IN_SECOND = 1'000;

    /// Floored to a whole millisecond.
    explicit TimeSpan(double milliseconds);

    /// From start to end: negative when the end comes first.
    static TimeSpan fromDates(Date start, Date end);
    static TimeSpan fromMilliseconds(double milliseconds) { return TimeSpan(milliseconds); }
    static TimeSpan fromSeconds(double seconds) { return TimeSpan(seconds * MILLISECONDS_IN_SECOND); }
    static TimeSpan fromMinutes(double minutes) { return TimeSpan(minutes * MILLISECONDS_IN_MINUTE); }
    static TimeSpan fromHours(double hours) { return TimeSpan(hours * MILLISECONDS_IN_HOUR); }
    static TimeSpan fromDays(double days) { return TimeSpan(days * MILLISECONDS_IN_DAY); }

    // The parts of the span, cut toward zero; each keeps the sign of the whole.
    int days() const;
    int hours() const;
    int minutes() const;
    int seconds() const;
    int milliseconds() const;

    double totalDays() const { return total / MILLISECONDS_IN_DAY; }
    double totalHours() const { return total / MILLISECONDS_IN_HOUR; }
    double totalMinutes() const { return total / MILLISECONDS_IN_MINUTE; }
    double totalSeconds() const { return total / MILLISECONDS_IN_SECOND; }
    double totalMilliseconds() const { return total; }

    /// The date that lies this span after the given one.
    Date add(Date date) const;

private:
    double total;
};
