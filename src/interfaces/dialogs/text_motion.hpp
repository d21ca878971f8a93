#pragma once

#include "base/geometry.hpp"

/// The beat that all the shaking and waving words of one balloon move to.
class TextMotion {
public:
    void update();

    /// At most a pixel either way.
    Point shake() const { return shakeOffset; }
    /// How far a glyph of a waving word is from its line. Glyphs are numbered through the whole text.
    int wave(int glyphNumber) const;
    /// How far a swaying word is from its place.
    int sway() const;
    /// Swaying words come to rest once the page has been up for a while.
    bool isSwayOver() const;

    /// Updates that the finished page has waited for a tap.
    int tick_since_complete = 0;

private:
    void pickShake();

    int shakeCounter = 0;
    double shakeAngle = 0;
    Point shakeOffset;
    double wave_sin_counter = 0;
};
