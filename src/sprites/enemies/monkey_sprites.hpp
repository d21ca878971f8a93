/*
 * Clips for a monkey on foot that throws things and for two floating ones. The walker has nine
 * states, while the floaters share a small enum of their own.
 */
#pragma once

#include "sprites/sprite_def.hpp"

// `Run` has its own number although it shows the same pictures as `Walk`.
enum class MonkeyClip { Stand = 1, Walk, Turn, Laugh, Surprised, Hit, Run, Aim, Toss };

inline constexpr SpriteDef MonkeyEnemySprite{
    .pivot = {16, 16},
    .offset = {8, 4},
    .clips =
        {
            {.prefix = "monkeyEnemyStandAnim_"},
            {.prefix = "monkeyEnemyWalkAnim_", .durations = {0.1, 0.1, 0.1}, .end = ClipEnd::Once, .frames = 3},
            {.prefix = "monkeyEnemyTurnAnim_", .durations = {0.1}, .end = ClipEnd::Once, .frames = 1},
            {.prefix = "monkeyEnemyLaughAnim_", .durations = {0.1}, .minFrames = 2},
            {.prefix = "monkeyEnemySurprisedAnim_",
             .durations = {0.1, 0.1, 0.1, 0.1},
             .end = ClipEnd::Once,
             .frames = 4},
            {.prefix = "monkeyEnemyHitAnim_", .end = ClipEnd::Once},
            {.prefix = "monkeyEnemyWalkAnim_", .durations = {0.05, 0.05, 0.05}},
            {.prefix = "monkeyEnemyAimAnim_", .durations = {0.25}, .end = ClipEnd::Once, .frames = 1},
            {.prefix = "monkeyEnemyTossAnim_", .durations = {0.1, 0.2}, .end = ClipEnd::Once, .frames = 2},
        },
};

/// The second picture of `Hurt` is the empty ring.
enum class FloatMonkeyClip { Float = 1, Hurt };

// `hold(FloatMonkeyClip::Hurt, 2)` stops on the second hurt picture, and `play` would run through
// both.
inline constexpr SpriteDef MonkeyRedEnemySprite{
    .pivot = {16, 16},
    .offset = {8, 4},
    .clips =
        {
            {.prefix = "monkeyRedEnemyFloatAnim_"},
            {.prefix = "monkeyRedEnemyHurtAnim_", .end = ClipEnd::Once, .frames = 2},
        },
};

// Differs from the red row in its prefixes alone, so code written for one fits the other.
inline constexpr SpriteDef MonkeyBlueEnemySprite{
    .pivot = {16, 16},
    .offset = {8, 4},
    .clips =
        {
            {.prefix = "monkeyBlueEnemyFloatAnim_"},
            {.prefix = "monkeyBlueEnemyHurtAnim_", .end = ClipEnd::Once, .frames = 2},
        },
};
