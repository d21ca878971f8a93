#pragma once

#include <initializer_list>

#include "base/geometry.hpp"
#include "picture.hpp"

enum class ClipEnd { Loop, Once };

enum class SpriteClock {
    /// Stopped by a freeze and by any panel.
    Animation,
    /// Stopped by panels only.
    Freeze,
    /// Never stopped.
    Stage,
};

/// One animation of a sprite: every picture whose name begins with `prefix`, in name order.
struct ClipDef {
    const char* prefix = "";
    /// Seconds for each picture, from the first. Pictures beyond these last 1 / `fps`.
    std::initializer_list<double> durations = {};
    ClipEnd end = ClipEnd::Loop;
    double fps = 12;
    /// Added to the sprite's own `offset`.
    Point offset;
    /// Where play depends on the number of pictures, `assetc check` holds the art to exactly, or at least, this many.
    int frames = 0;
    int minFrames = 0;
};

/// A row of the sprite table. Declare each as `inline constexpr SpriteDef`, which is how `assetc check` finds it.
/// The point `pivot` of the pictures lies at `offset` from the sprite's position, and the holder mirrors and turns
/// about it.
struct SpriteDef {
    Atlas atlas = Atlas::Sprites;
    Point pivot;
    Point offset;
    SpriteClock clock = SpriteClock::Animation;
    std::initializer_list<ClipDef> clips;
};
