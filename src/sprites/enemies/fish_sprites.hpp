/*
 * Three swimmers share one set of clip numbers, two with a jump and one without.
 */
#pragma once

#include "sprites/sprite_def.hpp"

// `Jump` comes last so that the row without it keeps the same numbers for the other three.
enum class FishClip { Swim = 1, Turn, Hurt, Jump };

// There is no jump clip here: `Jump` is 4, which `indexOf` clamps to 3, the hit clip.
inline constexpr SpriteDef SeaFishEnemySprite{
    .pivot = {16, 16},
    .offset = {8, 4},
    .clips =
        {
            {.prefix = "seaFishEnemySwimAnim_", .durations = {0.1, 0.2, 0.2, 0.1, 0.2, 0.2}, .frames = 6},
            {.prefix = "seaFishEnemyTurnAnim_", .durations = {0.1}, .end = ClipEnd::Once, .frames = 1},
            {.prefix = "seaFishEnemyHitAnim_", .end = ClipEnd::Once},
        },
};

// A swim cycle lists 0.1 + 0.2 + 0.2 twice, 1 s in all, while the jump's two pictures take 0.2 s.
inline constexpr SpriteDef SeaJumperFishEnemySprite{
    .pivot = {16, 16},
    .offset = {8, 4},
    .clips =
        {
            {.prefix = "seaJumperFishEnemySwimAnim_", .durations = {0.1, 0.2, 0.2, 0.1, 0.2, 0.2}, .frames = 6},
            {.prefix = "seaJumperFishEnemyTurnAnim_", .durations = {0.1}, .end = ClipEnd::Once, .frames = 1},
            {.prefix = "seaJumperFishEnemyHitAnim_", .end = ClipEnd::Once},
            {.prefix = "seaJumperFishEnemyJumpAnim_", .durations = {0.1, 0.1}},
        },
};

// Times and order match `SeaJumperFishEnemySprite`, so code that waits on a clip sees the same
// lengths with either row.
inline constexpr SpriteDef FlameJumperEnemySprite{
    .pivot = {16, 16},
    .offset = {8, 4},
    .clips =
        {
            {.prefix = "fireJumperFlameEnemySwimAnim_", .durations = {0.1, 0.2, 0.2, 0.1, 0.2, 0.2}, .frames = 6},
            {.prefix = "fireJumperFlameEnemyTurnAnim_", .durations = {0.1}, .end = ClipEnd::Once, .frames = 1},
            {.prefix = "fireJumperFlameEnemyHurtAnim_", .end = ClipEnd::Once},
            {.prefix = "fireJumperFlameEnemyJumpAnim_", .durations = {0.1, 0.1}},
        },
};
