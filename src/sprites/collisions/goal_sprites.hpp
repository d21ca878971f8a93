#pragma once

#include "sprites/sprite_def.hpp"

/// Never played: its first picture is the goal, its second the secret exit.
inline constexpr SpriteDef CheckeredSpotCollisionSprite{
    .clips = {{.prefix = "checkeredSpotCollisionSpriteAnim_", .frames = 2}},
};

inline constexpr SpriteDef ExitCollisionSprite{
    .offset = {-16, 0},
    .clips = {{.prefix = "exitCollisionSpriteAnim_"}},
};
