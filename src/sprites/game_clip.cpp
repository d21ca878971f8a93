/*
 * Turns picture numbers that count from 1 into the clip's indices from 0.
 */
#include "sprites/game_clip.hpp"

#include <algorithm>

void GameClip::request(int number, bool keepPlaying) {
    // The clip needs at least one picture, as `std::clamp` requires 1 <= `numFrames()`. With four
    // pictures, 9 becomes 4 and index 3.
    requested = std::clamp(number, 1, numFrames());
    jumpTo(requested - 1, keepPlaying);
}
