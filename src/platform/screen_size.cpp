/*
 * Works out sizes and positions by arithmetic alone, with no call to SDL.
 */
#include "platform/screen_size.hpp"

#include <algorithm>

#include "base/numbers.hpp"

ScreenSize openingWindowSize(ScreenSize room) {
    // Whole-number division rounds down: a room of 1366 by 768 gives min(3, 3) = 3, so a window of
    // 1152 by 648.
    const int zoom = std::max(1, std::min(room.width / DesktopView.width, room.height / DesktopView.height));
    return {DesktopView.width * zoom, DesktopView.height * zoom};
}

Rect letterbox(ScreenSize screen, ScreenSize window) {
    const double scale = std::min(1.0 * window.width / screen.width, 1.0 * window.height / screen.height);
    const double width = std::max(1, roundToInt(screen.width * scale));
    const double height = std::max(1, roundToInt(screen.height * scale));
    // An odd remainder leaves its spare pixel on the right or at the bottom.
    return {std::floor((window.width - width) / 2), std::floor((window.height - height) / 2), width, height};
}
