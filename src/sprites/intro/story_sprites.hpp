/*
 * Defines the cannonball of the intro story.
 */
#pragma once

#include "sprites/sprite_def.hpp"

// One pass lasts 0.5 + 4 * 0.1 = 0.9 seconds; minFrames matches the five durations.
inline constexpr SpriteDef CannonballIntroSprite{
    .atlas = Atlas::Intro,
    .offset = {-24, -24},
    .clips = {{.prefix = "introCannonballSpriteAnim_",
               .durations = {0.5, 0.1, 0.1, 0.1, 0.1},
               .end = ClipEnd::Once,
               .minFrames = 5}},
};
