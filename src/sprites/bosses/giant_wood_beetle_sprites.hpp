/*
 * Describes the wood beetle boss as constant data: a body with four clips, and eyes drawn apart
 * from it so that its mood can change separately.
 */
#pragma once

#include "sprites/sprite_def.hpp"

enum class GiantWoodBeetleClip { Walk = 1, Rotate, Hit, Hide };

// The clips stand in the order of `GiantWoodBeetleClip`. Hiding lasts 1.3 seconds: three pictures
// of 0.1, then a full second on the last.
inline constexpr SpriteDef GiantWoodBeetleEnemySprite{
    .pivot = {28, 28},
    .offset = {16, 16},
    .clips = {{.prefix = "giantWoodBeetleEnemyWalkAnim_", .fps = 16, .frames = 4},
              {.prefix = "giantWoodBeetleEnemyRotateAnim_", .end = ClipEnd::Once, .fps = 16},
              {.prefix = "giantWoodBeetleEnemyHitAnim_", .end = ClipEnd::Once, .fps = 16},
              {.prefix = "giantWoodBeetleEnemyHideAnim_", .durations = {0.1, 0.1, 0.1, 1}, .end = ClipEnd::Once}},
};

/// Always held on one picture: furious, or just grumpy.
inline constexpr SpriteDef GiantWoodBeetleEnemyEyesSprite{
    .clips = {{.prefix = "giantWoodBeetleEnemyEyesSpriteAnim_", .fps = 16, .frames = 2}},
};
