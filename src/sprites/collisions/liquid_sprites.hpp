#pragma once

#include "sprites/sprite_def.hpp"

// Each is one 32-pixel column, and tiles sideways.

inline constexpr SpriteDef WaterCollisionSprite{
    .offset = {0, -8},
    .clips = {{.prefix = "waterCollisionSpriteAnim_", .durations = {0.5, 0.2, 0.2, 0.5, 0.2, 0.2}}},
};
inline constexpr SpriteDef LavaCollisionSprite{
    .offset = {0, -8},
    .clips = {{.prefix = "lavaCollisionSpriteAnim_", .durations = {0.5, 0.2, 0.2, 0.5, 0.2, 0.2}}},
};
inline constexpr SpriteDef LavaBubblesCollisionSprite{
    .offset = {0, -8},
    .clips = {{.prefix = "lavaBubblesSpriteAnim_", .fps = 5, .minFrames = 8}},
};
/// The lava a tile and more down, where it cools and darkens.
inline constexpr SpriteDef LavaWarmCollisionSprite{
    .offset = {0, -8},
    .clips = {{.prefix = "lavaWarmSpriteAnim_", .fps = 4, .minFrames = 8}},
};
inline constexpr SpriteDef LavaDeepCollisionSprite{
    .offset = {0, -8},
    .clips = {{.prefix = "lavaDeepSpriteAnim_", .fps = 3, .minFrames = 8}},
};
inline constexpr SpriteDef LavaDarkCollisionSprite{
    .offset = {0, -8},
    .clips = {{.prefix = "lavaDarkSpriteAnim_", .fps = 2, .minFrames = 8}},
};
