/*
 * Clip data for a wasp, which is in flight unless it turns or is hurt.
 */
#pragma once

#include "sprites/sprite_def.hpp"

enum class WaspClip { Fly = 1, Turn, Hurt };

// `Fly` picks the pictures named `waspEnemyStandAnim_`, as the order decides and not the name.
inline constexpr SpriteDef WaspEnemySprite{
    .pivot = {16, 16},
    .clips =
        {
            {.prefix = "waspEnemyStandAnim_", .durations = {0.05, 0.05}},
            {.prefix = "waspEnemyTurnAnim_", .end = ClipEnd::Once, .frames = 1},
            {.prefix = "waspEnemyHitAnim_", .end = ClipEnd::Once},
        },
};
