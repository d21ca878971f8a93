/*
 * Clip data for a spider that waits, moves and gets hurt.
 */
#pragma once

#include "sprites/sprite_def.hpp"

enum class SpiderClip { Stand = 1, Move, Hurt };

// Standing lists one second on its first picture, then three of 0.1 s.
inline constexpr SpriteDef SpiderEnemySprite{
    .pivot = {16, 16},
    .clips =
        {
            {.prefix = "spiderEnemyStandAnim_", .durations = {1, 0.1, 0.1, 0.1}},
            {.prefix = "spiderEnemyMoveAnim_", .durations = {0.2, 0.2}},
            {.prefix = "spiderEnemyHitAnim_", .end = ClipEnd::Once},
        },
};
