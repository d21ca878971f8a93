#pragma once

#include <optional>
#include <span>

#include "display/color.hpp"
#include "picture.hpp"

/// A row of clouds that drifts left across the screen for ever.
struct CloudRow {
    Picture picture;
    int spacing;
    /// Pixels a frame.
    double drift;
    /// The y of its top edge on the screen. Without one it stands on the horizon.
    std::optional<int> top = std::nullopt;
    /// How far below that top its clouds may stand, each at a height of its own, so that they do not line up in a band.
    int scatter = 0;
};

/// What a world shows behind its backdrop pictures, and what drifts between them.
struct WorldBackdrop {
    /// What its particle areas give off.
    enum class Weather { Calm, Leaves, Snow, Embers, Rockfall };
    /// What a head pound shakes loose.
    enum class Loose { Nothing, Leaves, Bubbles, Rocks };

    Color sky = Black;
    bool skyPulses = false;
    std::span<const CloudRow> clouds;
    /// Fills the screen below the horizon, which is `horizonDrop` below the middle.
    std::optional<Picture> cloudBase;
    int horizonDrop = 0;
    Weather weather = Weather::Calm;
    Loose loose = Loose::Nothing;
};

/// The backdrop of a chapter, as it is in that level: the last levels of most worlds are underground or indoors.
WorldBackdrop worldBackdropOf(int chapter, int level);
