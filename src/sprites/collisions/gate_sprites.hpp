#pragma once

#include "sprites/sprite_def.hpp"

/// The clips of a lever, by the side that the handle starts from. Held on its first picture, each is the lever at rest.
enum class LeverClip { FromLeft = 1, FromRight };

// A swing lasts as long as its clip.

inline constexpr SpriteDef LeverCollisionSprite{
    .clips = {{.prefix = "leverCollisionLeftAnim_", .durations = {0.01, 0.1, 0.2}, .end = ClipEnd::Once, .frames = 3},
              {.prefix = "leverCollisionRightAnim_", .durations = {0.01, 0.1, 0.2}, .end = ClipEnd::Once, .frames = 3}},
};
inline constexpr SpriteDef BigLeverCollisionSprite{
    .clips =
        {{.prefix = "leverBigCollisionLeftAnim_", .durations = {0.01, 0.1, 0.2}, .end = ClipEnd::Once, .frames = 3},
         {.prefix = "leverBigCollisionRightAnim_", .durations = {0.01, 0.1, 0.2}, .end = ClipEnd::Once, .frames = 3}},
};
inline constexpr SpriteDef LeverTimedCollisionSprite{
    .clips =
        {{.prefix = "leverTimedCollisionLeftAnim_", .durations = {0.01, 0.1, 0.01}, .end = ClipEnd::Once, .frames = 3},
         {.prefix = "leverTimedCollisionRightAnim_",
          .durations = {0.01, 0.1, 0.01},
          .end = ClipEnd::Once,
          .frames = 3}},
};

// The light in the knob of a lever that is on. The lever picks the picture.

inline constexpr SpriteDef LeverKnobCollisionSprite{.clips = {{.prefix = "leverKnobAnim_", .frames = 3}}};
inline constexpr SpriteDef LeverBigKnobCollisionSprite{.clips = {{.prefix = "leverBigKnobAnim_", .frames = 3}}};
inline constexpr SpriteDef LeverTimedKnobCollisionSprite{.clips = {{.prefix = "leverTimedKnobAnim_", .frames = 3}}};

// The upper half of a gate, placed by the middle of its lower edge.

inline constexpr SpriteDef GateCollisionSprite{
    .offset = {-12, -16},
    .clips = {{.prefix = "gateCollisionSprite", .frames = 1}},
};
inline constexpr SpriteDef BigGateCollisionSprite{
    .offset = {-16, -24},
    .clips = {{.prefix = "bigGateCollisionSprite", .frames = 1}},
};
