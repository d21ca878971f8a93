#pragma once

#include "sprites/sprite_def.hpp"

enum class SmallPollenClip { Sleep = 1, Hit, Float };

inline constexpr SpriteDef SmallPollenEnemySprite{
    .pivot = {16, 16},
    .offset = {8, 4},
    .clips =
        {
            {.prefix = "smallPollenEnemySleepAnim_", .durations = {1, 0.5}, .end = ClipEnd::Once, .frames = 2},
            {.prefix = "smallPollenEnemyHitAnim_", .end = ClipEnd::Once, .frames = 2},
            {.prefix = "smallPollenEnemyFloatAnim_", .durations = {0.4, 0.4}},
        },
};

/// Five pictures of a spin and a sixth at rest, which its wearer picks. Its position is the foot of the stalk.
inline constexpr SpriteDef SmallPollenLeafSprite{
    .pivot = {8, 8}, .clips = {{.prefix = "smallPollenLeafSpriteAnim_", .end = ClipEnd::Once, .frames = 6}}};
