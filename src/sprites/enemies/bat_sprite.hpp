/*
 * Describes the bat's pictures as a constant row, one clip per state, for `GameSprite` to build
 * and pick by number.
 */
#pragma once

#include "sprites/sprite_def.hpp"

// Numbers start at 1 because `GameSprite` subtracts one: `Fly` is 3 and reads index 2,
// `batEnemyFlyAnim_`.
enum class BatClip { Sleep = 1, WakeUp, Fly, Turn, Hurt };

// Waking lists 0.2 + 0.2 + 0.2 + 0.5 = 1.1 s, so its last picture is held longest.
inline constexpr SpriteDef BatEnemySprite{
    .pivot = {16, 16},
    .clips =
        {
            {.prefix = "batEnemySleepAnim_", .durations = {1, 1}},
            {.prefix = "batEnemyWakeUpAnim_", .durations = {0.2, 0.2, 0.2, 0.5}, .end = ClipEnd::Once, .frames = 4},
            {.prefix = "batEnemyFlyAnim_", .durations = {0.1, 0.1, 0.1}, .frames = 3},
            {.prefix = "batEnemyTurnAnim_", .durations = {0.1}, .end = ClipEnd::Once, .frames = 1},
            {.prefix = "batEnemyHurtAnim_", .end = ClipEnd::Once},
        },
};
