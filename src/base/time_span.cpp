/*
 * Splits a span into days, hours, minutes, seconds and milliseconds, and converts between spans
 * and dates.
 */
#include "base/time_span.hpp"

#include <cmath>
#include <cstdint>

namespace {

// Cuts toward zero before taking the remainder, and both keep the sign: -90 minutes reads as -1
// hour and -30 minutes.
int wholeUnits(double total, double unit, int cycle) {
    return static_cast<int>(static_cast<std::int64_t>(std::trunc(total / unit)) % cycle);
}

}  // namespace

TimeSpan::TimeSpan(double milliseconds) : total(std::floor(milliseconds)) {}

TimeSpan TimeSpan::fromDates(Date start, Date end) {
    using std::chrono::duration_cast, std::chrono::milliseconds;
    // Each date is cut to a millisecond before the subtraction, so from 0.9 ms to 1.1 ms counts as
    // 1.
    return TimeSpan(static_cast<double>(duration_cast<milliseconds>(end.time_since_epoch()).count() -
                                        duration_cast<milliseconds>(start.time_since_epoch()).count()));
}

int TimeSpan::days() const {
    // Days are the largest unit, so they do not wrap.
    return static_cast<int>(std::trunc(total / MILLISECONDS_IN_DAY));
}

int TimeSpan::hours() const {
    return wholeUnits(total, MILLISECONDS_IN_HOUR, 24);
}

int TimeSpan::minutes() const {
    return wholeUnits(total, MILLISECONDS_IN_MINUTE, 60);
}

int TimeSpan::seconds() const {
    return wholeUnits(total, MILLISECONDS_IN_SECOND, 60);
}

int TimeSpan::milliseconds() const {
    // As a 32-bit count, as the span is kept: exact below 2^31 milliseconds, about 24 days.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(total))) % 1000;
}

TimeSpan::Date TimeSpan::add(Date date) const {
    // The cast fits the span to the clock's own tick, whatever that is.
    return date +
           std::chrono::duration_cast<Date::duration>(std::chrono::milliseconds(static_cast<std::int64_t>(total)));
}
