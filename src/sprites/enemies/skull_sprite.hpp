/*
 * Pictures for a skull that can sleep and wake as well as walk.
 */
#pragma once

#include "sprites/sprite_def.hpp"

// `Turn` is 2 and `Walk` 3, the reverse of `GiantSkullClip`, so the two enums cannot be swapped.
enum class SkullClip { Stand = 1, Turn, Walk, Sleep, WakeUp, Hurt };

// Waking lists 3 x 0.1 = 0.3 s, the same as a walk cycle of 4 x 0.075 s.
inline constexpr SpriteDef SkullEnemySprite{
    .pivot = {16, 16},
    .offset = {8, 4},
    .clips =
        {
            {.prefix = "caveSkullStandAnim_", .end = ClipEnd::Once},
            {.prefix = "caveSkullTurnAnim_", .durations = {0.05}, .end = ClipEnd::Once, .frames = 1},
            {.prefix = "caveSkullWalkAnim_", .durations = {0.075, 0.075, 0.075, 0.075}},
            {.prefix = "caveSkullSleepAnim_", .durations = {1}},
            {.prefix = "caveSkullWakeUpAnim_", .durations = {0.1, 0.1, 0.1}, .end = ClipEnd::Once, .frames = 3},
            {.prefix = "caveSkullHurtAnim_", .end = ClipEnd::Once},
        },
};
