#pragma once

#include "sprites/sprite_def.hpp"

// The parts of the giant fish. It faces left, and each offset is from the middle of its body.

inline constexpr SpriteDef GiantFishEnemyBodySprite{
    .offset = {-36, -37},
    .clips = {{.prefix = "giantFishBodySpriteAnim_", .fps = 16}},
};

inline constexpr SpriteDef GiantFishEnemyTailSprite{
    .offset = {22, -11},
    .clips = {{.prefix = "giantFishTailSpriteAnim_",
               .durations = {0.05, 0.1, 0.15, 0.1, 0.05, 0.1, 0.15, 0.1},
               .frames = 8}},
};

inline constexpr SpriteDef GiantFishEnemyFinSprite{
    .offset = {0, 4},
    .clips = {{.prefix = "giantFishFinSpriteAnim_", .durations = {0.1, 0.1}}},
};

/// Its first picture glares, and its second is knocked out.
inline constexpr SpriteDef GiantFishEnemyEyeSprite{
    .offset = {-8, -10},
    .clips = {{.prefix = "giantFishEyeSpriteAnim_", .frames = 2}},
};

inline constexpr SpriteDef GiantFishEnemyAntennaSprite{
    .clips = {{.prefix = "giantFishAntennaSpriteAnim_", .frames = 5}},
};

enum class GiantFishMouthClip { Shut = 1, Roar };

inline constexpr SpriteDef GiantFishEnemyMouthSprite{
    .offset = {-43, -19},
    .clips = {{.prefix = "giantFishMouthSpriteAnim_", .fps = 16},
              {.prefix = "giantFishMouthRoarSpriteAnim_",
               .durations = {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1},
               .end = ClipEnd::Once,
               .fps = 16,
               .minFrames = 9}},
};
