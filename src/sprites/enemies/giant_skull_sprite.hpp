/*
 * Clip data for a large skull that walks, jumps and lands, with the landing as a clip apart from
 * the jump.
 */
#pragma once

#include "sprites/sprite_def.hpp"

enum class GiantSkullClip { Stand = 1, Walk, Turn, Jump, Impact, Hurt };

// The pivot is (28, 28), not the (16, 16) of smaller enemies, and mirroring or turning
// `gfxHandle()` works about that point. Jump and impact do not loop.
inline constexpr SpriteDef GiantSkullEnemySprite{
    .pivot = {28, 28},
    .offset = {15, 12},
    .clips =
        {
            {.prefix = "giantSkullEnemyStandAnim_"},
            {.prefix = "giantSkullEnemyWalkAnim_", .durations = {0.1, 0.1, 0.1, 0.1}, .frames = 4},
            {.prefix = "giantSkullEnemyTurnAnim_", .durations = {0.1}, .end = ClipEnd::Once, .frames = 1},
            {.prefix = "giantSkullEnemyJumpAnim_", .durations = {0.1}, .end = ClipEnd::Once},
            {.prefix = "giantSkullEnemyImpactAnim_", .durations = {0.1}, .end = ClipEnd::Once},
            {.prefix = "giantSkullEnemyHurtAnim_", .end = ClipEnd::Once},
        },
};
