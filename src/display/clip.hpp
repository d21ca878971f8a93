#pragma once

#include <span>
#include <vector>

#include "display/clock.hpp"
#include "display/image.hpp"

/// An image that runs through a list of pictures. It plays from the moment it joins a clock, shown or not.
class Clip : public Image, public Animated {
public:
    Clip(std::span<const Frame> frames, double framesPerSecond);

    bool loop = true;

    int numFrames() const { return static_cast<int>(pictures.size()); }
    /// The index, from 0, of the picture that is showing.
    int currentFrame() const { return index; }
    /// Whether the last picture of a clip that does not loop has had its whole time.
    bool isComplete() const { return complete && !loop; }

    /// By index from 0; also while it plays.
    void setFrameDuration(int frameIndex, double seconds);

    void step() override;

protected:
    /// Starts a picture's time afresh.
    void jumpTo(int frameIndex, bool keepPlaying);

private:
    std::span<const Frame> pictures;
    std::vector<Ticks> durations;
    Ticks elapsed = 0;
    int index = 0;
    bool playing = true;
    bool complete = false;
};
