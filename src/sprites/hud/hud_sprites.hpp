/*
 * Describes the HUD icons of the collectibles and an arrow, and picks the icon that belongs to an
 * item id. The seven item icons share one layout: the Hud atlas, a pivot at 16, 16 and three
 * one-shot clips in the order of ItemHudClip. GetItemSprite turns an ItemId into one of these
 * definitions, and an ItemHudClip value then names the clip in it, so the same clip number fits
 * whichever icon comes back.
 */
#pragma once

#include "game_utils/level_items.hpp"
#include "sprites/sprite_def.hpp"

/// The clips of a collectible's icon.
enum class ItemHudClip { Hidden = 1, Get, Visible };

// The clip list has to keep the order of ItemHudClip, which counts from 1: Hidden is the first
// entry, Get the second and Visible the third. The prefixes of Hidden and Visible run on to a
// letter a, which is a narrower match than the one for Get.
inline constexpr SpriteDef BellItemHudSprite{
    .atlas = Atlas::Hud,
    .pivot = {16, 16},
    .clips = {{.prefix = "bellItemHudSpriteHiddenAnim_a", .end = ClipEnd::Once},
              {.prefix = "bellItemHudSpriteGetAnim_", .end = ClipEnd::Once},
              {.prefix = "bellItemHudSpriteVisibleAnim_a", .end = ClipEnd::Once}},
};

inline constexpr SpriteDef KeyItemHudSprite{
    .atlas = Atlas::Hud,
    .pivot = {16, 16},
    .clips = {{.prefix = "keyItemHudSpriteHiddenAnim_a", .end = ClipEnd::Once},
              {.prefix = "keyItemHudSpriteGetAnim_", .end = ClipEnd::Once},
              {.prefix = "keyItemHudSpriteVisibleAnim_a", .end = ClipEnd::Once}},
};

inline constexpr SpriteDef BigCatHudSprite{
    .atlas = Atlas::Hud,
    .pivot = {16, 16},
    .clips = {{.prefix = "bigCatItemHudSpriteHiddenAnim_a", .end = ClipEnd::Once},
              {.prefix = "bigCatItemHudSpriteGetAnim_", .end = ClipEnd::Once},
              {.prefix = "bigCatItemHudSpriteVisibleAnim_a", .end = ClipEnd::Once}},
};

inline constexpr SpriteDef WaterCatHudSprite{
    .atlas = Atlas::Hud,
    .pivot = {16, 16},
    .clips = {{.prefix = "waterCatItemHudSpriteHiddenAnim_a", .end = ClipEnd::Once},
              {.prefix = "waterCatItemHudSpriteGetAnim_", .end = ClipEnd::Once},
              {.prefix = "waterCatItemHudSpriteVisibleAnim_a", .end = ClipEnd::Once}},
};

inline constexpr SpriteDef DarkCatHudSprite{
    .atlas = Atlas::Hud,
    .pivot = {16, 16},
    .clips = {{.prefix = "darkCatItemHudSpriteHiddenAnim_a", .end = ClipEnd::Once},
              {.prefix = "darkCatItemHudSpriteGetAnim_", .end = ClipEnd::Once},
              {.prefix = "darkCatItemHudSpriteVisibleAnim_a", .end = ClipEnd::Once}},
};

inline constexpr SpriteDef SmallCatHudSprite{
    .atlas = Atlas::Hud,
    .pivot = {16, 16},
    .clips = {{.prefix = "smallCatItemHudSpriteHiddenAnim_a", .end = ClipEnd::Once},
              {.prefix = "smallCatItemHudSpriteGetAnim_", .end = ClipEnd::Once},
              {.prefix = "smallCatItemHudSpriteVisibleAnim_a", .end = ClipEnd::Once}},
};

inline constexpr SpriteDef GlideCatHudSprite{
    .atlas = Atlas::Hud,
    .pivot = {16, 16},
    .clips = {{.prefix = "glideCatItemHudSpriteHiddenAnim_a", .end = ClipEnd::Once},
              {.prefix = "glideCatItemHudSpriteGetAnim_", .end = ClipEnd::Once},
              {.prefix = "glideCatItemHudSpriteVisibleAnim_a", .end = ClipEnd::Once}},
};

/// Points left.
inline constexpr SpriteDef ArrowHudSprite{
    .atlas = Atlas::Hud,
    .pivot = {24, 24},
    .clips = {{.prefix = "bigArrowHudSpriteAnim_", .durations = {0.5, 0.5}}},
};

namespace LevelItems {

/// The icon of a collectible, centred on its position.
constexpr const SpriteDef& GetItemSprite(ItemId item) {
    // Each result refers to an inline constant with static lifetime, so a caller may hold on to
    // the reference.
    switch (item) {
        case ITEM_KEY: return KeyItemHudSprite;
        case ITEM_BIG_CAT: return BigCatHudSprite;
        case ITEM_WATER_CAT: return WaterCatHudSprite;
        case ITEM_DARK_CAT: return DarkCatHudSprite;
        case ITEM_SMALL_CAT: return SmallCatHudSprite;
        case ITEM_GLIDE_CAT: return GlideCatHudSprite;
        // An id without a case of its own gets the bell, so a new collectible shows a bell until
        // it is given a case above.
        default: return BellItemHudSprite;
    }
}

}  // namespace LevelItems
