/*
 * Describes the pictures of the solid blocks as constant data. The plain blocks have a single
 * clip, while the hot bricks have five, one for each state in `HotBrickClip`. No pivot or offset
 * is given for them.
 */
#pragma once

#include "sprites/sprite_def.hpp"

inline constexpr SpriteDef SmallBrickCollisionSprite{.clips = {{.prefix = "smallBrickCollisionSpriteAnim_"}}};
inline constexpr SpriteDef FrozenStoneBrickCollisionSprite{.clips = {{.prefix = "frozenStoneBrickSpriteAnim_"}}};
inline constexpr SpriteDef PotCollisionSprite{.clips = {{.prefix = "potCollisionSpriteAnim_"}}};
// The word order of the prefix differs from the constant's, so neither can be worked out from the
// other.
inline constexpr SpriteDef SmallIceBlockCollisionSprite{.clips = {{.prefix = "iceSmallBlockCollisionSpriteAnim_"}}};
/// Also the floe.
inline constexpr SpriteDef BigIceBlockCollisionSprite{.clips = {{.prefix = "iceBigBlockCollisionSpriteAnim_"}}};

/// Turning on and turning off are part of the brick's rhythm, so their lengths are fixed.
enum class HotBrickClip { Normal = 1, TurnOn, Glow, TurnOff, Melt };

// The clips must keep the order of `HotBrickClip`, which counts from 1. At 20 pictures a second,
// turning on takes 3 / 20 = 0.15 seconds and turning off 2 / 20 = 0.1.
inline constexpr SpriteDef HotSmallBrickCollisionSprite{
    .clips = {{.prefix = "hotSmallBrickNormalAnim_"},
              {.prefix = "hotSmallBrickTurnOnAnim_", .end = ClipEnd::Once, .fps = 20, .frames = 3},
              {.prefix = "hotSmallBrickGlowingAnim_", .fps = 20},
              {.prefix = "hotSmallBrickTurnOffAnim_", .end = ClipEnd::Once, .fps = 20, .frames = 2},
              {.prefix = "hotSmallBrickMeltAnim_", .end = ClipEnd::Once, .fps = 10}},
};
// Has the same clip order, counts and speeds as the small brick, so one enum serves both and their
// rhythms agree.
inline constexpr SpriteDef HotBigBrickCollisionSprite{
    .clips = {{.prefix = "hotBigBrickNormalAnim_"},
              {.prefix = "hotBigBrickTurnOnAnim_", .end = ClipEnd::Once, .fps = 20, .frames = 3},
              {.prefix = "hotBigBrickGlowingAnim_", .fps = 20},
              {.prefix = "hotBigBrickTurnOffAnim_", .end = ClipEnd::Once, .fps = 20, .frames = 2},
              {.prefix = "hotBigBrickMeltAnim_", .end = ClipEnd::Once, .fps = 10}},
};
