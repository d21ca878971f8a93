/*
 * Pictures for a slime that sinks, moves and rises again, with the sinking and rising as separate
 * clips around the walk.
 */
#pragma once

#include "sprites/sprite_def.hpp"

enum class DarkSlimeClip { Stand = 1, Submerge, Walk, Emerge, Turn, Hurt };

// Submerge and emerge both list 3 x 0.1 = 0.3 s. Turn lists no times, so its picture runs at the
// clip's `fps`.
inline constexpr SpriteDef DarkSlimeEnemySprite{
    .pivot = {16, 16},
    .offset = {8, 4},
    .clips =
        {
            {.prefix = "darkSlimeEnemyStandAnim_", .durations = {0.2, 0.2}},
            {.prefix = "darkSlimeEnemySubmergeAnim_", .durations = {0.1, 0.1, 0.1}, .end = ClipEnd::Once, .frames = 3},
            {.prefix = "darkSlimeEnemyWalkAnim_", .durations = {0.1, 0.1}},
            {.prefix = "darkSlimeEnemyEmergeAnim_", .durations = {0.1, 0.1, 0.1}, .end = ClipEnd::Once, .frames = 3},
            {.prefix = "darkSlimeEnemyTurnAnim_", .end = ClipEnd::Once, .frames = 1},
            {.prefix = "darkSlimeEnemyHitAnim_", .end = ClipEnd::Once},
        },
};
