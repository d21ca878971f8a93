/*
 * Clip data for a sea urchin, which has just a standing and a hurt state.
 */
#pragma once

#include "sprites/sprite_def.hpp"

enum class SeaUrchinClip { Stand = 1, Hurt };

// The pivot lies at y 21, off the usual 16.
inline constexpr SpriteDef SeaUrchinEnemySprite{
    .pivot = {16, 21},
    .clips =
        {
            {.prefix = "seaUrchinEnemyStandAnim_", .durations = {1, 1}, .frames = 2},
            {.prefix = "seaUrchinEnemyHurtAnim_", .end = ClipEnd::Once},
        },
};
