#pragma once

#include "sprites/sprite_def.hpp"

/// A star of the rate prompt: unlit, and lit.
inline constexpr SpriteDef RateStarHudSprite{
    .atlas = Atlas::Hud,
    .pivot = {16, 16},
    .clips = {{.prefix = "starRateHudSpriteAnim_", .end = ClipEnd::Once, .frames = 2}},
};
