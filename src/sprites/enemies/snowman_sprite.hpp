/*
 * Clip data for a snowman that walks, turns and gets hurt.
 */
#pragma once

#include "sprites/sprite_def.hpp"

enum class SnowmanEnemyClip { Walk = 1, Turn, Hurt };

// The walk's uneven times, 0.2 + 0.2 + 0.05 + 0.2, add up to 0.65 s.
inline constexpr SpriteDef SnowmanEnemySprite{
    .pivot = {16, 16},
    .offset = {8, 4},
    .clips =
        {
            {.prefix = "snowmanEnemyWalkAnim_", .durations = {0.2, 0.2, 0.05, 0.2}, .frames = 4},
            {.prefix = "snowmanEnemyTurnAnim_", .durations = {0.1}, .end = ClipEnd::Once, .frames = 1},
            {.prefix = "snowmanEnemyHurtAnim_", .end = ClipEnd::Once},
        },
};
