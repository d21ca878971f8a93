#pragma once

#include "sprites/sprite_def.hpp"

/// The pool of light round the cat in the dark. It breathes, and its rim matches "dark_shade_1".
inline constexpr SpriteDef DarkSpotCollisionSprite{
    .pivot = {64, 64},
    .clips = {{.prefix = "darkSpotlightCollisionSpriteAnim_", .durations = {1, 0.25, 0.25, 1, 0.25, 0.25}}}};
