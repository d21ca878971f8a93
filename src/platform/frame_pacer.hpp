#pragma once

#include <chrono>

/// Spaces the frames a sixtieth of a second apart, whatever the display's own rate.
class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    /// When the next frame should start, given that the last one was shown at `now`.
    Time nextFrameAt(Time now);

private:
    Time due;
};
