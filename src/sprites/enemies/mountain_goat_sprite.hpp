/*
 * Pictures for a goat that walks, jumps, falls and brakes, with a clip for each stage of the leap.
 */
#pragma once

#include "sprites/sprite_def.hpp"

// `Jump`, `Fall` and `Brake` are 4, 5 and 6, and must stay in the order of the row's entries.
enum class MountainGoatClip { Stand = 1, Walk, Turn, Jump, Fall, Brake, Hurt };

// Those three clips list no times and do not loop.
inline constexpr SpriteDef MountainGoatEnemySprite{
    .pivot = {16, 16},
    .offset = {8, 4},
    .clips =
        {
            {.prefix = "mountainGoatEnemyStandAnim_", .durations = {0.2, 0.2}},
            {.prefix = "mountainGoatEnemyWalkAnim_", .durations = {0.1, 0.1, 0.1}, .frames = 3},
            {.prefix = "mountainGoatEnemyTurnAnim_", .durations = {0.1}, .end = ClipEnd::Once},
            {.prefix = "mountainGoatEnemyJumpAnim_", .end = ClipEnd::Once},
            {.prefix = "mountainGoatEnemyFallAnim_", .end = ClipEnd::Once},
            {.prefix = "mountainGoatEnemyBrakeAnim_", .end = ClipEnd::Once},
            {.prefix = "mountainGoatEnemyHurtAnim_", .end = ClipEnd::Once},
        },
};
