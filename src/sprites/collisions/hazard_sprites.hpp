/*
 * Describes the cannon, fire and icicles that hang, shoot or burn in a level, as constant data.
 * Those with negative offsets are drawn up and to the left of their position.
 */
#pragma once

#include "sprites/sprite_def.hpp"

/// It fires on the fifth picture.
inline constexpr SpriteDef WallCannonCollisionSprite{
    .offset = {-15, -12},
    .clips = {{.prefix = "wallCannonCollisionSpriteAnim_", .end = ClipEnd::Once, .fps = 10, .frames = 6}},
};

// Half of 16 each way, which puts the middle of a 16-pixel picture on the brick's position.
inline constexpr SpriteDef FireBrickCollisionSprite{
    .offset = {-8, -8},
    .clips = {{.prefix = "fireBrickCollisionSpriteAnim_"}},
};
inline constexpr SpriteDef FireBallCollisionSprite{
    .offset = {-4, -4},
    .clips = {{.prefix = "fireBallCollisionSpriteAnim_", .end = ClipEnd::Once, .fps = 10}},
};

/// A wait, and then a glint.
inline constexpr SpriteDef BigIcycleCollisionSprite{
    .clips = {{.prefix = "bigIcycleCollisionSpriteAnim_", .durations = {1, 0.1, 0.1, 0.1}, .end = ClipEnd::Once}},
};
// Unlike the icicle above, it has no timed glint.
inline constexpr SpriteDef BigRockIcycleCollisionSprite{
    .clips = {{.prefix = "rockBigIcycleCollisionSpriteAnim_", .end = ClipEnd::Once}},
};
