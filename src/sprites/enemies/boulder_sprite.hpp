/*
 * Gives an enemy that walks, curls up, rolls and uncurls its seven clips, with the way into and
 * out of the ball as clips of their own.
 */
#pragma once

#include "sprites/sprite_def.hpp"

// Keep this in step with the row: `Roll` is 6 and picks index 5, `boulderEnemyRollAnim_`.
enum class BoulderClip { Stand = 1, Walk, Turn, Hurt, CurlUp, Roll, Uncurl };

// The listed times make a roll 8 x 0.1 = 0.8 s and a walk cycle 4 x 0.08 = 0.32 s.
inline constexpr SpriteDef BoulderEnemySprite{
    .pivot = {20, 20},
    .offset = {12, 10},
    .clips =
        {
            {.prefix = "boulderEnemyStandAnim_", .durations = {1, 0.2, 0.2, 0.1}},
            {.prefix = "boulderEnemyWalkAnim_", .durations = {0.08, 0.08, 0.08, 0.08}},
            {.prefix = "boulderEnemyTurnAnim_", .durations = {0.1}, .end = ClipEnd::Once, .frames = 1},
            {.prefix = "boulderEnemyHurtAnim_", .end = ClipEnd::Once},
            {.prefix = "boulderTransformStartAnim_", .end = ClipEnd::Once, .frames = 4},
            {.prefix = "boulderEnemyRollAnim_", .durations = {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}},
            {.prefix = "boulderTransformEndAnim_", .durations = {0.2, 0.1}, .end = ClipEnd::Once},
        },
};
