#pragma once

#include "sprites/sprite_def.hpp"

enum class GiantDragonClip { Stand = 1, Aim, Toss, Hurt };

/// The ice dragon's body, 64 pixels square round the middle of its 32-pixel box. It faces left.
inline constexpr SpriteDef GiantDragonEnemySprite{
    .pivot = {32, 32},
    .offset = {16, 16},
    .clips =
        {
            {.prefix = "giantDragonEnemyStandAnim_", .durations = {0.2, 0.2, 0.2, 0.2}, .frames = 4},
            {.prefix = "giantDragonEnemyAimAnim_", .durations = {0.1, 0.1}, .frames = 2},
            {.prefix = "giantDragonEnemyTossAnim_", .durations = {0.1, 0.1, 0.1}, .end = ClipEnd::Once, .frames = 3},
            {.prefix = "giantDragonEnemyHurtAnim_", .end = ClipEnd::Once, .frames = 1},
        },
};

/// One wing, its root at the sprite's position. The far wing is the same picture mirrored.
inline constexpr SpriteDef GiantDragonWingSprite{
    .offset = {-8, -8},
    .clips = {{.prefix = "giantDragonEnemyWingAnim_", .durations = {0.1, 0.1, 0.1, 0.1}, .frames = 4}},
};
