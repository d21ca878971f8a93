#pragma once

#include <cstddef>
#include <cstdint>

#include "base/numbers.hpp"
#include "base/roster.hpp"

/// Animation time is counted in whole ticks, so that 0.1 s is exactly six steps however long the game has run.
using Ticks = std::int64_t;

inline constexpr Ticks TicksPerSecond = 60'000;
inline constexpr Ticks TicksPerStep = TicksPerSecond / FramesPerSecond;

inline Ticks toTicks(double seconds) {
    return std::llround(seconds * TicksPerSecond);
}

/// Something that a clock moves on.
class Animated : public Roster<Animated>::Member {
public:
    /// 1/60 s has passed.
    virtual void step() = 0;

protected:
    Animated() = default;
    virtual ~Animated() = default;

private:
    friend class Clock;
};

/// Moves clips and tweens on, one step at a time. They leave it by themselves when they are destroyed.
class Clock {
public:
    void add(Animated& animated) { animated.join(members); }
    void advance() {
        members.forEach([](Animated& animated) { animated.step(); });
    }
    std::size_t size() const { return members.size(); }

private:
    Roster<Animated> members;
};
