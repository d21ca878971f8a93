/*
 * Clip data for a plant with two sequences: winding up, shaking and shooting, or hiding, staying
 * hidden and coming back out.
 */
#pragma once

#include "sprites/sprite_def.hpp"

// The row below follows this order, so a new state needs its clip at the same place: `Hidden` is 6
// and reads index 5.
enum class FirePlantClip { Stand = 1, ShootStart, Shake, Shoot, Hide, Hidden, Unhide, Hurt };

// Stand runs 2 + 3 x 0.1 = 2.3 s and does not loop, so showing it again from the start takes
// `play`, since `showFrame` restarts nothing. Hiding lists 0.5 s and unhiding 0.4 s.
inline constexpr SpriteDef FirePlantEnemySprite{
    .pivot = {16, 16},
    .offset = {8, 4},
    .clips =
        {
            {.prefix = "firePlantEnemyStandAnim_", .durations = {2, 0.1, 0.1, 0.1}, .end = ClipEnd::Once},
            {.prefix = "firePlantEnemyShootStartAnim_",
             .durations = {0.05, 0.05, 0.05, 0.05},
             .end = ClipEnd::Once,
             .frames = 4},
            {.prefix = "firePlantEnemyShakeAnim_", .durations = {0.05, 0.05}},
            {.prefix = "firePlantEnemyShootAnim_",
             .durations = {0.1, 0.1, 0.1, 0.1},
             .end = ClipEnd::Once,
             .frames = 4},
            {.prefix = "firePlantEnemyHideAnim_",
             .durations = {0.1, 0.1, 0.1, 0.1, 0.1},
             .end = ClipEnd::Once,
             .frames = 5},
            {.prefix = "firePlantEnemyHiddenAnim_", .durations = {1}},
            {.prefix = "firePlantEnemyUnhideAnim_",
             .durations = {0.1, 0.1, 0.1, 0.1},
             .end = ClipEnd::Once,
             .frames = 4},
            {.prefix = "firePlantEnemyHurtAnim_", .durations = {1}, .end = ClipEnd::Once},
        },
};
