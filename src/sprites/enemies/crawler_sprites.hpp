/*
 * Holds two crawler rows behind one enum, so a clip number means the same in both for the first
 * four clips. The beetle's row then goes on with two more for hiding.
 */
#pragma once

#include "sprites/sprite_def.hpp"

/// Drawn on a floor. A turn is drawn on the side that it leads to, and lasts as long as its clip. Only beetles hide.
enum class CrawlerClip { Walk = 1, Rotate, RotateFront, Hit, Hide, Unhide };

// A turn of three pictures at 16 a second lasts 3 / 16 = 0.1875 s, and changing `fps` or `frames`
// here changes how long the crawler turns. Coming out of hiding lists 5 x 0.2 = 1 s.
inline constexpr SpriteDef WoodBeetleEnemySprite{
    .pivot = {16, 16},
    .offset = {8, 8},
    .clips =
        {
            {.prefix = "woodBeetleEnemyWalkAnim_", .fps = 16},
            {.prefix = "woodBeetleEnemyRotateAnim_", .end = ClipEnd::Once, .fps = 16, .frames = 3},
            {.prefix = "woodBeetleEnemyRotateFrontAnim_", .end = ClipEnd::Once, .fps = 16, .frames = 3},
            {.prefix = "woodBeetleEnemyHitAnim_", .end = ClipEnd::Once},
            {.prefix = "woodBeetleEnemyHideAnim_", .durations = {0.1, 0.1, 0.1, 1}, .end = ClipEnd::Once},
            {.prefix = "woodBeetleEnemyUnhideAnim_",
             .durations = {0.2, 0.2, 0.2, 0.2, 0.2},
             .end = ClipEnd::Once,
             .frames = 5},
        },
};

// With four clips, `showFrame(CrawlerClip::Hide)` clamps 5 to 4 and selects the hurt clip, after
// which `isSelected(CrawlerClip::Hide)` is false, as `frame()` gives 4.
inline constexpr SpriteDef FireFlameEnemySprite{
    .pivot = {16, 16},
    .offset = {8, 8},
    .clips =
        {
            {.prefix = "fireFlameEnemyWalkAnim_", .durations = {0.1, 0.1, 0.05, 0.1}},
            {.prefix = "fireFlameEnemyRotateAnim_", .end = ClipEnd::Once, .fps = 16, .frames = 2},
            {.prefix = "fireFlameEnemyRotateFrontAnim_", .end = ClipEnd::Once, .fps = 16, .frames = 2},
            {.prefix = "fireFlameEnemyHurtAnim_", .end = ClipEnd::Once},
        },
};
