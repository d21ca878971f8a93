/*
 * Two moles, one that hides in place and one that walks and runs, each with its own enum because
 * their clips differ in number and order.
 */
#pragma once

#include "sprites/sprite_def.hpp"

// Use it only with `CanyonMoleSprite`. `ClipNumber` takes any enum, so the compiler does not catch
// a mix-up: `WalkingMoleClip::Hurt` is 6 and would select this mole's unhide clip.
enum class CanyonMoleClip { Stand = 1, Turn, Scared, Hide, Hidden, Unhide, Peek, Hurt };

// Hidden uses the longer prefix `canyonMoleHitAnim_b`, a narrower choice from the pictures named
// for the hurt clip, so renaming those affects both.
inline constexpr SpriteDef CanyonMoleSprite{
    .pivot = {16, 16},
    .offset = {8, 4},
    .clips =
        {
            {.prefix = "canyonMoleStandAnim_", .durations = {1, 0.1, 0.1, 0.1}, .end = ClipEnd::Once},
            {.prefix = "canyonMoleTurnAnim_", .durations = {0.1}, .end = ClipEnd::Once, .frames = 1},
            {.prefix = "canyonMoleScaredAnim_", .durations = {0.2}, .end = ClipEnd::Once, .frames = 1},
            {.prefix = "canyonMoleHideAnim_", .durations = {0.1, 0.1, 0.1}, .end = ClipEnd::Once, .frames = 3},
            {.prefix = "canyonMoleHitAnim_b", .end = ClipEnd::Once},
            {.prefix = "canyonMoleUnhideAnim_", .durations = {0.1}, .end = ClipEnd::Once, .frames = 1},
            {.prefix = "canyonMolePeakAnim_", .end = ClipEnd::Once},
            {.prefix = "canyonMoleHitAnim_", .end = ClipEnd::Once, .frames = 2},
        },
};

// `Turn` comes before `Walk` here, so turning is 2 and walking is 3.
enum class WalkingMoleClip { Stand = 1, Turn, Walk, Scared, Run, Hurt };

// Running lists 3 x 0.075 = 0.225 s against 0.4 s for a walk cycle.
inline constexpr SpriteDef CanyonWalkingMoleSprite{
    .pivot = {16, 16},
    .offset = {8, 4},
    .clips =
        {
            {.prefix = "canyonWalkingMoleStandAnim_", .durations = {1, 0.1, 0.1, 0.1}, .end = ClipEnd::Once},
            {.prefix = "canyonWalkingMoleTurnAnim_", .durations = {0.1}, .end = ClipEnd::Once, .frames = 1},
            {.prefix = "canyonWalkingMoleWalkAnim_", .durations = {0.1, 0.1, 0.1, 0.1}},
            {.prefix = "canyonWalkingMoleScaredAnim_", .durations = {0.25}, .end = ClipEnd::Once, .frames = 1},
            {.prefix = "canyonWalkingMoleRunAnim_", .durations = {0.075, 0.075, 0.075}},
            {.prefix = "canyonWalkingMoleHurtAnim_", .end = ClipEnd::Once},
        },
};
