#pragma once

#include "base/geometry.hpp"

/// A size in whole pixels.
struct ScreenSize {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(ScreenSize, ScreenSize) = default;
};

/// The desktop edition's screen, whatever the size of its window. The level cameras are tuned for this view.
inline constexpr ScreenSize DesktopScreen{1920, 1080};
inline constexpr ScreenSize DesktopView{384, 216};

/// The largest whole multiple of the view that fits the room, and never less than the view itself.
ScreenSize openingWindowSize(ScreenSize room);

/// Where a screen lies when it is scaled into a window: as large as fits, centred, on whole pixels.
Rect letterbox(ScreenSize screen, ScreenSize window);
