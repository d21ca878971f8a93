/*
 * An ice and a fire lizard with the same clips in the same order, so one enum serves both and they
 * differ only in their pictures.
 */
#pragma once

#include "sprites/sprite_def.hpp"

// `Hit` stands before `Aim` and `Toss`, so the last clip of these rows is the toss and not the
// hurt picture.
enum class LizardClip { Stand = 1, Walk, Turn, Hit, Aim, Toss };

// Aim lists 0.25 s and toss 0.1 s, so an attack that plays both in full takes 0.35 s.
inline constexpr SpriteDef IceLizardEnemySprite{
    .pivot = {16, 16},
    .offset = {8, 4},
    .clips =
        {
            {.prefix = "iceDragonEnemyStandAnim_", .durations = {0.2, 0.2}},
            {.prefix = "iceDragonEnemyWalkAnim_", .durations = {0.1, 0.1, 0.1, 0.1}},
            {.prefix = "iceDragonEnemyTurnAnim_", .durations = {0.1}, .end = ClipEnd::Once, .frames = 1},
            {.prefix = "iceDragonEnemyHitAnim_", .end = ClipEnd::Once},
            {.prefix = "iceDragonEnemyAimAnim_", .durations = {0.25}, .end = ClipEnd::Once, .frames = 1},
            {.prefix = "iceDragonEnemyTossAnim_", .durations = {0.1}, .end = ClipEnd::Once, .frames = 1},
        },
};

// Keep the times equal to those of `IceLizardEnemySprite` if both are to attack at the same pace.
// They are separate objects, so `GameSprite::is` tells them apart.
inline constexpr SpriteDef FireLizardEnemySprite{
    .pivot = {16, 16},
    .offset = {8, 4},
    .clips =
        {
            {.prefix = "fireDragonEnemyStandAnim_", .durations = {0.2, 0.2}},
            {.prefix = "fireDragonEnemyWalkAnim_", .durations = {0.1, 0.1, 0.1, 0.1}},
            {.prefix = "fireDragonEnemyTurnAnim_", .durations = {0.1}, .end = ClipEnd::Once, .frames = 1},
            {.prefix = "fireDragonEnemyHitAnim_", .end = ClipEnd::Once},
            {.prefix = "fireDragonEnemyAimAnim_", .durations = {0.25}, .end = ClipEnd::Once, .frames = 1},
            {.prefix = "fireDragonEnemyTossAnim_", .durations = {0.1}, .end = ClipEnd::Once, .frames = 1},
        },
};
