/*
 * Advances through pictures by the clock's ticks, giving each its own duration.
 */
#include "display/clip.hpp"

#include <algorithm>

// `frames` must not be empty, and its array must outlive the clip, which keeps only a view.
Clip::Clip(std::span<const Frame> frames, double framesPerSecond)
    : Image(frames.front()), pictures(frames), durations(frames.size(), toTicks(1 / framesPerSecond)) {}

void Clip::setFrameDuration(int frameIndex, double seconds) {
    // Every picture takes some time, or a looping clip could go round for ever within one step.
    durations.at(frameIndex) = std::max<Ticks>(toTicks(seconds), 1);
}

void Clip::jumpTo(int frameIndex, bool keepPlaying) {
    index = frameIndex;
    elapsed = 0;
    playing = keepPlaying;
    complete = false;
    setPicture(pictures[index]);
}

void Clip::step() {
    if (!playing || isComplete()) return;
    complete = false;
    elapsed += TicksPerStep;
    // One step may pass several short pictures; the time left over carries into the next.
    while (elapsed >= durations[index]) {
        const bool isLast = index + 1 == numFrames();
        if (isLast && !loop) {
            // Holding the full time lets the clip move on to the first picture if `loop` is
            // switched on later.
            elapsed = durations[index];
            complete = true;
            return;
        }
        elapsed -= durations[index];
        index = isLast ? 0 : index + 1;
        setPicture(pictures[index]);
    }
}
