/*
 * Moves a strip by one step for each update(), towards the finger while it is held and by its
 * leftover speed afterwards. The touch methods only record state; the position changes in
 * update().
 */
#include "interfaces/strip_scroll.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr double FollowShare = 0.5;
constexpr double TapSlack = 8;
constexpr double Overshoot = 32;
constexpr double ReleaseShare = 0.75;
constexpr double Friction = 0.9;
constexpr double SpringShare = 0.25;

}  // namespace

void StripScroll::grab(double fingerX) {
    x_key = x_new = fingerX;
    xPosWhenTouched = xPos;
    IS_PRESSED = true;
}

void StripScroll::letGo() {
    IS_PRESSED = dragged = false;
    x_diff *= ReleaseShare;
}

void StripScroll::update() {
    IS_PRESSED ? follow() : glide();
}

void StripScroll::follow() {
    x_diff = x_new - x_key;
    // With the finger 20 ahead and resting, the strip moves 10, then 5, and so closes in on it.
    x_key += x_diff * FollowShare;
    xPos += x_diff * FollowShare;
    // Measures the strip's travel and not the finger's. Once set, it stays until letGo(), even if
    // the strip comes back.
    if (std::abs(xPos - xPosWhenTouched) > TapSlack) dragged = true;
    xPos = std::clamp(xPos, leftmost - Overshoot, rightmost + Overshoot);
}

void StripScroll::glide() {
    xPos += x_diff;
    x_diff *= Friction;
    // A strip 32 past its end is drawn back to 24, while one between the ends gets no pull.
    xPos += (std::clamp(xPos, leftmost, rightmost) - xPos) * SpringShare;
}
