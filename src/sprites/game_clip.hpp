#pragma once

#include "display/clip.hpp"

/// A clip that is started and held by picture numbers, which count from 1 and are clamped to those that it has.
class GameClip final : public Clip {
public:
    explicit GameClip(std::span<const Frame> frames, double framesPerSecond = 12) : Clip(frames, framesPerSecond) {}

    /// The picture last asked for; see `currentFrame` for the one that is showing.
    int frame() const { return requested; }

    void playFrom(int number) { request(number, true); }
    void showFrame(int number) { request(number, false); }

private:
    void request(int number, bool keepPlaying);

    int requested = 1;
};
