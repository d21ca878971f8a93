#pragma once

#include <cstdint>

/// 0xRRGGBB.
using Color = std::uint32_t;

inline constexpr Color Black = 0x000000;
inline constexpr Color White = 0xFFFFFF;

/// Recolours a picture and keeps its shape. With channels from 0 to 1, `brightness` is added to each, and the result
/// is moved `tintAmount` of the way toward `tint`. Both amounts may be negative.
struct ColorFilter {
    double brightness = 0;
    Color tint = White;
    double tintAmount = 0;
};
