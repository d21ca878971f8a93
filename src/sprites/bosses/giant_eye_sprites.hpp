#pragma once

#include "sprites/sprite_def.hpp"

// The parts of the giant eye. Its position is the top left corner of its front body, which faces right.

/// The heaped flesh behind the front body, from as far left as the view shows to under the body's left edge.
inline constexpr SpriteDef GiantEyeMassSprite{.clips = {{.prefix = "giantEyeMass"}}};
inline constexpr SpriteDef GiantEyeBodySprite{.clips = {{.prefix = "giantEyeBody1"}}};
inline constexpr SpriteDef GiantEyeBigTentacleSprite{.pivot = {24, 24}, .clips = {{.prefix = "giantEyeBody2"}}};
inline constexpr SpriteDef GiantEyeSmallTentacleSprite{.pivot = {16, 16}, .clips = {{.prefix = "giantEyeBody3"}}};

/// Opening, open, blinking and dead. The opening clip also takes in the open picture, on which it comes to rest.
enum class GiantEyeClip { Opening = 1, Open, Blink, Dead };

#define GIANT_EYE_CLIPS(SIZE)                                                                                          \
    {{.prefix = "giantEye" SIZE "EyeSpriteAnim_", .durations = {0.2, 0.1, 0.1, 0.1}, .end = ClipEnd::Once, .frames = 4}, \
     {.prefix = "giantEye" SIZE "EyeSpriteAnim_d", .end = ClipEnd::Once, .frames = 1},                                 \
     {.prefix = "giantEye" SIZE "EyeBlinkSpriteAnim_", .durations = {0.1, 0.1, 0.1}, .end = ClipEnd::Once, .frames = 3}, \
     {.prefix = "giantEye" SIZE "EyeDeadSpriteAnim_", .end = ClipEnd::Once, .frames = 1}}

inline constexpr SpriteDef BigEyeEnemySprite{.clips = GIANT_EYE_CLIPS("Big")};
inline constexpr SpriteDef MediumEyeEnemySprite{.clips = GIANT_EYE_CLIPS("Medium")};
inline constexpr SpriteDef SmallEyeEnemySprite{.clips = GIANT_EYE_CLIPS("Small")};

#undef GIANT_EYE_CLIPS
