/*
 * Runs the pacer on a made-up clock, so no real time passes: one test checks that 600 frames take
 * ten seconds at several refresh rates, the other that a stall is not made up for.
 */
#include "platform/frame_pacer.hpp"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Time = FramePacer::Time;

TEST(FramePacer, RunsSixtyFramesASecondOnAnyDisplay) {
    constexpr int NoVsync = 0;
    for (const int hertz : {NoVsync, 60, 75, 90, 120, 144, 240}) {
        FramePacer pacer;
        const Time start{1h};
        Time now = start;
        for (int frame = 0; frame < 600; ++frame) {
            now += frame % 7 == 0 ? 9ms : 2ms;
            if (hertz != NoVsync) {
                const auto refresh = std::chrono::nanoseconds(1s) / hertz;
                // Moves on to the next refresh; a time already on one moves a whole refresh, as
                // the remainder is 0.
                now += refresh - now.time_since_epoch() % refresh;
            }
            now = std::max(now, pacer.nextFrameAt(now) + 100us);
        }
        EXPECT_NEAR((now - start) / 1.0s, 10, 0.04) << hertz << " Hz";
    }
}

TEST(FramePacer, DoesNotHurryAfterAStall) {
    FramePacer pacer;
    Time now{1h};
    pacer.nextFrameAt(now);
    now += 500ms;
    EXPECT_EQ(pacer.nextFrameAt(now), now);
    EXPECT_GT(pacer.nextFrameAt(now + 1ms), now + 16ms);
}

}  // namespace
