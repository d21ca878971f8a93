/*
 * Defines the logo animation of the intro, which plays once.
 */
#pragma once

#include "sprites/sprite_def.hpp"

// 1 / 0.067 is about 14.9 pictures a second, or 0.067 seconds each.
inline constexpr SpriteDef KorvelLogoSprite{
    .atlas = Atlas::Intro2,
    .pivot = {80, 64},
    .clips = {{.prefix = "korvelIntroSprite_", .end = ClipEnd::Once, .fps = 1 / 0.067}},
};
