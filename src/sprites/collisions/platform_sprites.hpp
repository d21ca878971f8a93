#pragma once

#include "sprites/sprite_def.hpp"

inline constexpr SpriteDef BluePlatformCollisionSprite{.clips = {{.prefix = "bluePlatformCollisionSpriteAnim_"}}};
/// The blue platform's look in the woods, and by the sea.
inline constexpr SpriteDef WoodPlatformCollisionSprite{.clips = {{.prefix = "woodPlatformCollisionSpriteAnim_"}}};
inline constexpr SpriteDef DriftwoodPlatformCollisionSprite{.clips = {{.prefix = "driftwoodPlatformCollisionSpriteAnim_"}}};
inline constexpr SpriteDef YellowPlatformCollisionSprite{.clips = {{.prefix = "yellowPlatformCollisionSpriteAnim_"}}};
inline constexpr SpriteDef GreenPlatformCollisionSprite{.clips = {{.prefix = "greenPlatformCollisionSpriteAnim_"}}};

/// The left half. Its arrows run while the cat stands on it.
inline constexpr SpriteDef RedPlatformCollisionSprite{
    .clips = {{.prefix = "redPlatformCollisionSpriteAnim_", .durations = {0.1, 0.1, 0.1, 0.1}}},
};
/// The red platform's wheel, which turns by the distance rolled.
inline constexpr SpriteDef WoodGearCollisionSprite{
    .offset = {-8, -8},
    .clips = {{.prefix = "woodGearCollisionSpriteAnim_", .end = ClipEnd::Once, .minFrames = 3}},
};
inline constexpr SpriteDef PlatformGearCollisionSprite{
    .offset = {-3, -3},
    .clips = {{.prefix = "platformGearCollisionSpriteAnim_"}},
};

inline constexpr SpriteDef GeiserRockCollisionSprite{.clips = {{.prefix = "geiserRockCollisionSpriteAnim_"}}};
inline constexpr SpriteDef GeiserHeadCollisionSprite{
    .offset = {-1, -8},
    .clips = {{.prefix = "geiserHeadCollisionSpriteAnim_", .durations = {0.125, 0.05, 0.05, 0.125, 0.05, 0.05}}},
};
