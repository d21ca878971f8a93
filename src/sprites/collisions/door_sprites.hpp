#pragma once

#include "sprites/sprite_def.hpp"

/// The lower leaf, and upside down the upper one. The door is open when it has sunk away.
inline constexpr SpriteDef DoorCollisionSprite{
    .offset = {-2, 0},
    .clips = {{.prefix = "doorBottomCollisionSpriteAnim_",
               .durations = {0.03, 0.03, 0.03, 0.03, 0.03},
               .end = ClipEnd::Once,
               .frames = 5}},
};

/// Never played: its first picture is the frame's left corner, its second the right one.
inline constexpr SpriteDef DoorCornerCollisionSprite{
    .offset = {0, 1},
    .clips = {{.prefix = "doorCornerCollisionSpriteAnim_", .end = ClipEnd::Once, .frames = 2}},
};

inline constexpr SpriteDef DoorLockCollisionSprite{
    .offset = {-2, 0},
    .clips = {{.prefix = "doorLockCollisionSpriteAnim_a", .end = ClipEnd::Once}},
};
