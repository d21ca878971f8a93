/*
 * Pictures for a squid that walks and jumps, with a separate clip for being on the ground.
 */
#pragma once

#include "sprites/sprite_def.hpp"

enum class SquidClip { Walk = 1, Turn, Jump, Ground, Hurt };

// The jump lists 0.1 + 0.15 = 0.25 s a round, and the ground clip one picture of 0.1 s that does
// not repeat.
inline constexpr SpriteDef SquidEnemySprite{
    .pivot = {16, 16},
    .offset = {8, 4},
    .clips =
        {
            {.prefix = "squidEnemyWalkAnim_", .durations = {0.2, 0.2, 0.05, 0.2}, .frames = 4},
            {.prefix = "squidEnemyTurnAnim_", .durations = {0.1}, .end = ClipEnd::Once, .frames = 1},
            {.prefix = "squidEnemyJumpAnim_", .durations = {0.1, 0.15}},
            {.prefix = "squidEnemyGroundAnim_", .durations = {0.1}, .end = ClipEnd::Once, .frames = 1},
            {.prefix = "squidEnemyHurtAnim_", .end = ClipEnd::Once},
        },
};
