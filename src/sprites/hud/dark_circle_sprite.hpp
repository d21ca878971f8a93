#pragma once

#include "sprites/sprite_def.hpp"

/// Black, but for a hole that closes in on the cat and helper buttons.
inline constexpr SpriteDef DarkCircleSprite{
    .atlas = Atlas::Hud,
    .clips = {{.prefix = "darkCircleSpriteAnim_", .durations = {0.1, 0.1, 0.1}, .end = ClipEnd::Once}},
};
