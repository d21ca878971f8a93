/*
 * Describes the seven helpers as sprite rows that start with flying and turning and end with a
 * shared egg clip. Three rows have an attack between the turn and the egg, so the egg's number
 * depends on the row. `GameSprite` picks clips by position alone, which makes the order of the
 * entries matter.
 */
#pragma once

#include "sprites/sprite_def.hpp"

/// Only the three helpers that attack have a clip for it. The egg is the last clip of every helper.
enum class HelperClip { Fly = 1, Turn, Attack };

// Has no enumerator, because its number varies: 4 for a helper that attacks and 3 for the others.
// `numClips()` gives it for either kind.
inline constexpr ClipDef HelperEggClip{.prefix = "eggHelperStandAnim_", .durations = {0.2, 0.1, 0.2, 0.1}};

// Flying lists 1.3 s and does not loop, unlike a clip that can be left running, so it has to be
// played again to repeat.
inline constexpr SpriteDef SeedHelperSprite{
    .pivot = {16, 16},
    .clips =
        {
            {.prefix = "seedHelperStandAnim_", .durations = {1, 0.1, 0.1, 0.1}, .end = ClipEnd::Once},
            {.prefix = "seedHelperTurnAnim_", .end = ClipEnd::Once, .frames = 1},
            {.prefix = "seedHelperAttackAnim_", .durations = {0.2, 0.1}, .end = ClipEnd::Once, .frames = 2},
            HelperEggClip,
        },
};

// The attack lists 0.1 + 0.2 + 0.1 = 0.4 s, against 0.3 s for the seed.
inline constexpr SpriteDef CloudHelperSprite{
    .pivot = {16, 16},
    .clips =
        {
            {.prefix = "cloudHelperStandAnim_", .durations = {0.2, 0.2, 0.2, 0.2}},
            {.prefix = "cloudHelperTurnAnim_", .end = ClipEnd::Once, .frames = 1},
            {.prefix = "cloudHelperAttackAnim_", .durations = {0.1, 0.2, 0.1}, .end = ClipEnd::Once, .frames = 3},
            HelperEggClip,
        },
};

// The attack prefix ends in `a`, which narrows it to the pictures whose names go on from there,
// and it lists one time of 0.2 s.
inline constexpr SpriteDef JellyfishHelperSprite{
    .pivot = {16, 16},
    .clips =
        {
            {.prefix = "jellyfishHelperStandAnim_", .durations = {0.2, 0.2, 0.2}},
            {.prefix = "jellyfishHelperTurnAnim_", .end = ClipEnd::Once, .frames = 1},
            {.prefix = "jellyfishHelperAttackAnim_a", .durations = {0.2}, .end = ClipEnd::Once, .frames = 1},
            HelperEggClip,
        },
};

// Without an attack clip, `HelperClip::Attack` (3) lands on the egg, so check the kind of helper
// before playing an attack.
inline constexpr SpriteDef GoldenBatHelperSprite{
    .pivot = {16, 16},
    .clips =
        {
            {.prefix = "goldenBatHelperStandAnim_", .durations = {0.1, 0.1, 0.1}},
            {.prefix = "goldenBatHelperTurnAnim_", .durations = {0.1}, .end = ClipEnd::Once, .frames = 1},
            HelperEggClip,
        },
};

// A flying cycle lists 4 x 0.2 = 0.8 s, and the egg is number 3.
inline constexpr SpriteDef GhostHelperSprite{
    .pivot = {16, 16},
    .clips =
        {
            {.prefix = "ghostHelperStandAnim_", .durations = {0.2, 0.2, 0.2, 0.2}},
            {.prefix = "ghostHelperTurnAnim_", .durations = {0.1}, .end = ClipEnd::Once, .frames = 1},
            HelperEggClip,
        },
};

// Flying lists 3 x 0.2 = 0.6 s a cycle, and a turn 0.1 s.
inline constexpr SpriteDef FireBirdHelperSprite{
    .pivot = {16, 16},
    .clips =
        {
            {.prefix = "fireBirdHelperStandAnim_", .durations = {0.2, 0.2, 0.2}},
            {.prefix = "fireBirdHelperTurnAnim_", .durations = {0.1}, .end = ClipEnd::Once, .frames = 1},
            HelperEggClip,
        },
};

// Matches the fire bird in order and times, with only the prefixes differing.
inline constexpr SpriteDef IceBirdHelperSprite{
    .pivot = {16, 16},
    .clips =
        {
            {.prefix = "iceBirdHelperStandAnim_", .durations = {0.2, 0.2, 0.2}},
            {.prefix = "iceBirdHelperTurnAnim_", .durations = {0.1}, .end = ClipEnd::Once, .frames = 1},
            HelperEggClip,
        },
};
