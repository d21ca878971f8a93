/*
 * Describes the look of everything that is thrown or shot, as constant data with one clip for each
 * projectile. The pivot is half the picture's size, so {6, 6} suits a picture 12 pixels square; a
 * picture of another size needs a new pivot to stay centred.
 */
#pragma once

#include "sprites/sprite_def.hpp"

// Each picture is centred on its projectile.

inline constexpr SpriteDef BaseballBulletSprite{
    .pivot = {6, 6},
    .clips = {{.prefix = "baseballBulletSpriteAnim_"}},
};

inline constexpr SpriteDef SnowballBulletSprite{
    .pivot = {8, 8},
    .clips = {{.prefix = "snowballBulletSpriteAnim_"}},
};

// Each picture stays longer than the one before, 0.7 seconds in all, and the clip then rests on
// the last.
inline constexpr SpriteDef SnowballBigBulletSprite{
    .pivot = {16, 16},
    .clips = {{.prefix = "snowballBigBulletSpriteAnim_", .durations = {0.1, 0.15, 0.2, 0.25}, .end = ClipEnd::Once}},
};

inline constexpr SpriteDef FireballBulletSprite{
    .pivot = {8, 8},
    .clips = {{.prefix = "fireBallBulletSpriteAnim_"}},
};

inline constexpr SpriteDef FireballBigBulletSprite{
    .pivot = {12, 12},
    .clips = {{.prefix = "fireBallBigBulletSpriteAnim_"}},
};

inline constexpr SpriteDef FirePlantBulletSprite{
    .pivot = {6, 6},
    .clips = {{.prefix = "firePlantBulletSpriteAnim_"}},
};

// The flame flickers between two pictures, a full turn taking 0.2 seconds.
inline constexpr SpriteDef FireFlameBulletSprite{
    .pivot = {6, 6},
    .clips = {{.prefix = "fireFlameBulletSpriteAnim_", .durations = {0.1, 0.1}}},
};

// The prefix follows the names of the pictures, not that of the constant.
inline constexpr SpriteDef CometBulletSprite{
    .pivot = {16, 16},
    .clips = {{.prefix = "cometCollisionSpriteAnim_", .frames = 2}},
};

inline constexpr SpriteDef SeedHelperBulletSprite{
    .pivot = {8, 8},
    .clips = {{.prefix = "seedHelperBulletSpriteAnim_", .frames = 4}},
};

inline constexpr SpriteDef BubbleHelperBulletSprite{
    .pivot = {4, 4},
    .clips = {{.prefix = "bubbleHelperBulletSpriteAnim_", .frames = 2}},
};

inline constexpr SpriteDef ThunderHelperBulletSprite{
    .pivot = {8, 8},
    .clips = {{.prefix = "thunderHelperBulletSpriteAnim_"}},
};
