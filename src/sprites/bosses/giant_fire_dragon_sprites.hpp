#pragma once

#include "sprites/sprite_def.hpp"

// The fire dragon faces left. Its position is the top left of its 32 x 32 box; the body is drawn round the box's
// middle, and each wing from its root.

enum class FireDragonClip { Flying = 1, Aiming, Tossing, Hurt };

inline constexpr SpriteDef GiantFireDragonEnemySprite{
    .pivot = {32, 32},
    .offset = {16, 16},
    .clips = {{.prefix = "giantFireDragonEnemyStandAnim_", .durations = {0.2, 0.2, 0.2, 0.2}, .frames = 4},
              {.prefix = "giantFireDragonEnemyAimAnim_", .durations = {0.1, 0.1}},
              {.prefix = "giantFireDragonEnemyTossAnim_", .durations = {0.1, 0.1, 0.1}, .end = ClipEnd::Once},
              {.prefix = "giantFireDragonEnemyHurtAnim_", .end = ClipEnd::Once}},
};

inline constexpr SpriteDef GiantFireDragonWingSprite{
    .offset = {-8, -8},
    .clips = {{.prefix = "giantFireDragonEnemyWingAnim_", .durations = {0.1, 0.1, 0.1, 0.1}}},
};
