#pragma once

#include <optional>
#include <string_view>

#include "assetc/art/picture.hpp"

namespace assetc::art {

/// How the light from the top left falls on a shape.
struct Lighting {
    enum class Style {
        Ball,   ///< a round highlight, and a crescent of shadow
        Bevel,  ///< light along the upper and left edges, dark along the others
        Left,   ///< bands across each row, as on a trunk or a peak
        Top,    ///< level bands, as in a sky
        Crest,  ///< bands that follow the upper edge, as on a hill
    };

    Style style = Style::Ball;
    /// How far the edges between the tones wander, in pixels.
    std::optional<double> waviness;
    /// The width of a band of a bevel or a crest.
    int depth = 1;
};

Lighting::Style readLightingStyle(std::string_view word);

/// Paints the drawn pixels of `shape` with the tones of `ramp`.
Picture light(const Picture& shape, const Ramp& ramp, const Lighting& lighting);

}  // namespace assetc::art
