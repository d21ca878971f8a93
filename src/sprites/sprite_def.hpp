#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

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

/// Seconds for each picture of a clip, from the first.
class Durations {
public:
    constexpr Durations() = default;
    constexpr Durations(std::initializer_list<double> list) {
        for (const double value : list) seconds.at(count++) = value;
    }

    constexpr const double* begin() const { return seconds.data(); }
    constexpr const double* end() const { return seconds.data() + count; }
    constexpr std::size_t size() const { return count; }

private:
    std::array<double, 20> seconds{};
    std::size_t count = 0;
};

/// One animation of a sprite: every picture whose name begins with `prefix`, in name order.
struct ClipDef {
    std::string_view prefix;
    /// Pictures beyond these last 1 / `fps`.
    Durations durations;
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
