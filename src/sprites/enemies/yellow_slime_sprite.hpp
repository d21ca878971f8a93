/*
 * Pictures for a slime that readies itself, shakes, jumps and lands, each stage with its own clip.
 */
#pragma once

#include "sprites/sprite_def.hpp"

// The stages are numbered in the order of a leap, and the row must list them likewise.
enum class YellowSlimeClip { Stand = 1, Ready, Shake, Jump, Land, Hurt };

// Ready lists 0.35 s, jump 0.4 s and land 0.15 s, none of them looping. A shake round is 0.1 s.
inline constexpr SpriteDef YellowSlimeEnemySprite{
    .pivot = {16, 16},
    .offset = {8, 8},
    .clips =
        {
            {.prefix = "yellowSlimeEnemyStandAnim_", .durations = {0.2, 0.2}},
            {.prefix = "yellowSlimeEnemyReadyAnim_",
             .durations = {0.1, 0.1, 0.05, 0.1},
             .end = ClipEnd::Once,
             .frames = 4},
            {.prefix = "yellowSlimeEnemyShakeAnim_", .durations = {0.05, 0.05}},
            {.prefix = "yellowSlimeEnemyJumpAnim_", .durations = {0.1, 0.1, 0.1, 0.1}, .end = ClipEnd::Once},
            {.prefix = "yellowSlimeEnemyLandAnim_", .durations = {0.05, 0.1}, .end = ClipEnd::Once, .frames = 2},
            {.prefix = "yellowSlimeEnemyHurtAnim_", .end = ClipEnd::Once},
        },
};
