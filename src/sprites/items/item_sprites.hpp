#pragma once

#include "sprites/sprite_def.hpp"

/// The clips of every pick-up but the butterfly.
enum class ItemClip { Stand = 1, Large, Tall, Get, Appear };

/// A long rest and then a hop: crouched on picture 2, in the air on 3 to 7, and landing on 8 and again on 12.
inline constexpr std::initializer_list<double> ItemHopTimes{5, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1};
inline constexpr std::initializer_list<double> ItemSlowTimes{0.15, 0.15, 0.15, 0.15};
inline constexpr std::initializer_list<double> ItemQuickTimes{0.075, 0.075, 0.075, 0.075};

inline constexpr SpriteDef BellItemSprite{
    .offset = {-8, -8},
    .clips = {{.prefix = "bellItemSpriteStandAnim_", .durations = ItemHopTimes, .end = ClipEnd::Once, .frames = 12},
              {.prefix = "bellItemSpriteLargeAnim_a", .end = ClipEnd::Once},
              {.prefix = "bellItemSpriteTallAnim_a", .end = ClipEnd::Once},
              {.prefix = "bellItemSpriteRingAnim_", .durations = ItemQuickTimes},
              {.prefix = "bellItemSpriteAppearAnim_", .durations = ItemQuickTimes, .end = ClipEnd::Once}},
};

inline constexpr SpriteDef KeyItemSprite{
    .offset = {-8, -8},
    .clips = {{.prefix = "keyItemSpriteStandAnim_", .durations = ItemHopTimes, .end = ClipEnd::Once, .frames = 12},
              {.prefix = "keyItemSpriteLargeAnim_a", .end = ClipEnd::Once},
              {.prefix = "keyItemSpriteTallAnim_a", .end = ClipEnd::Once},
              {.prefix = "keyItemSpriteGetAnim_", .fps = 20},
              {.prefix = "keyItemSpriteAppearAnim_", .durations = ItemQuickTimes, .end = ClipEnd::Once}},
};

/// A coin is gone the moment it is taken, so it needs no more than its spin.
inline constexpr SpriteDef CoinItemSprite{
    .offset = {0, 2},
    .clips = {{.prefix = "coinSpriteStandAnim_", .durations = ItemSlowTimes, .frames = 4}},
};

/// It passes for a plain coin, and is red from the moment it is taken.
inline constexpr SpriteDef DarkCoinItemSprite{
    .offset = {0, 2},
    .clips = {{.prefix = "coinSpriteStandAnim_", .durations = ItemSlowTimes, .frames = 4},
              {.prefix = "darkCoinItemSpriteStandAnim_", .fps = 20}},
};

/// It opens while the level is frozen. The cork pops on the sixth picture of its last clip.
inline constexpr SpriteDef BottleItemSprite{
    .offset = {-8, -8},
    .clock = SpriteClock::Freeze,
    .clips = {{.prefix = "bottleItemSpriteStandAnim_", .durations = ItemHopTimes, .end = ClipEnd::Once, .frames = 12},
              {.prefix = "bottleItemSpriteLargeAnim_a", .end = ClipEnd::Once},
              {.prefix = "bottleItemSpriteTallAnim_a", .end = ClipEnd::Once},
              {.prefix = "bottleItemSpriteGetAnim_", .end = ClipEnd::Once, .fps = 20, .minFrames = 6}},
};

inline constexpr SpriteDef GoldenCatItemSprite{
    .offset = {-4, -4},
    .clips = {{.prefix = "goldenCatItemSpriteStandAnim_", .durations = ItemSlowTimes},
              {.prefix = "goldenCatItemSpriteStandAnim_a", .end = ClipEnd::Once},
              {.prefix = "goldenCatItemSpriteStandAnim_a", .end = ClipEnd::Once},
              {.prefix = "goldenCatItemSpriteStandAnim_", .durations = ItemQuickTimes}},
};

/// A clip for each of the five kinds.
inline constexpr SpriteDef ButterflyItemSprite{
    .offset = {-8, -8},
    .clips = {{.prefix = "butterflyItemSprite1Anim_", .fps = 10, .frames = 3},
              {.prefix = "butterflyItemSprite2Anim_", .fps = 10, .frames = 3},
              {.prefix = "butterflyItemSprite3Anim_", .fps = 10, .frames = 3},
              {.prefix = "butterflyItemSprite4Anim_", .fps = 10, .frames = 3},
              {.prefix = "butterflyItemSprite5Anim_", .fps = 10, .frames = 3}},
};
