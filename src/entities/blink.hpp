#pragma once

/// The timing of something that flashes on and off.
class Blink {
public:
    constexpr Blink(int shownFrames, int hiddenFrames) : shownFrames(shownFrames), hiddenFrames(hiddenFrames) {}

    /// One frame: flips `shown` when its time is up, and returns whether it did.
    bool update(bool& shown) {
        if (++frames < (shown ? shownFrames : hiddenFrames)) return false;
        frames = 0;
        ++flipCount;
        shown = !shown;
        return true;
    }

    int flips() const { return flipCount; }
    void restart() { frames = flipCount = 0; }
    /// Puts off the next flip, and keeps the count.
    void restartWait() { frames = 0; }

private:
    int shownFrames;
    int hiddenFrames;
    int frames = 0;
    int flipCount = 0;
};
