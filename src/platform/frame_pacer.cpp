#include "platform/frame_pacer.hpp"

#include "base/numbers.hpp"

FramePacer::Time FramePacer::nextFrameAt(Time now) {
    constexpr auto Period = std::chrono::nanoseconds(std::chrono::seconds(1)) / FramesPerSecond;

    // Waiting for the display makes a frame a little late now and then, and the beat is kept through that.
    // Time lost beyond it is let go: the game slows down rather than hurrying to catch up.
    due += Period;
    if (now > due + Period) due = now;
    return due;
}
