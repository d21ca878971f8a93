/*
 * Describes two signs as constant data: the tutorial sign swaps its pictures once a second, and
 * the cat spot names no timing of its own.
 */
#pragma once

#include "sprites/sprite_def.hpp"

inline constexpr SpriteDef TutorialCollisionSprite{
    .clips = {{.prefix = "tutorialSignCollisionSpriteAnim_", .durations = {1, 1}}},
};

inline constexpr SpriteDef CatSpotCollisionSprite{
    .clips = {{.prefix = "catSpotCollisionSpriteAnim_"}},
};
