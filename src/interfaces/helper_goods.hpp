/*
 * Lists the helpers with their prices and pictures, and finds one by its number.
 */
#pragma once

#include <string>

#include "game_utils/level_items.hpp"
#include "picture.hpp"

/// A helper as the shop and the chooser show it.
struct HelperGood {
    /// From 1, as `Level::changeHelper` counts.
    int number;
    LevelItems::ItemId item;
    int price;
    Picture picture;
    Picture lockedPicture;

    // The number goes in as it is, while the text keys below count from 0: helper 1 gives helper_1
    // here, but panel_shop_title_0 for its title.
    std::string analyticsAction() const { return "helper_" + std::to_string(number); }
    std::string titleKey() const { return "panel_shop_title_" + std::to_string(number - 1); }
    std::string descriptionKey() const { return "panel_shop_description_" + std::to_string(number - 1); }
};

// As an inline variable this is one array for all the files that include it, so a pointer from
// findHelperGood stays valid for the whole run.
inline constexpr HelperGood HelperGoods[] = {
    {1, LevelItems::ITEM_COCONUT_HELPER, 50, "helper1UnlockedAnim_a"_hud, "helper1LockedAnim_a"_hud},
    {2, LevelItems::ITEM_CLOUD_HELPER, 50, "helper2UnlockedAnim_a"_hud, "helper2LockedAnim_a"_hud},
    {3, LevelItems::ITEM_JELLYFISH_HELPER, 75, "helper3UnlockedAnim_a"_hud, "helper3LockedAnim_a"_hud},
    {4, LevelItems::ITEM_BAT_HELPER, 50, "helper4UnlockedAnim_a"_hud, "helper4LockedAnim_a"_hud},
    {5, LevelItems::ITEM_GHOST_HELPER, 100, "helper5UnlockedAnim_a"_hud, "helper5LockedAnim_a"_hud},
    {6, LevelItems::ITEM_FIRE_BIRD_HELPER, 200, "helper6UnlockedAnim_a"_hud, "helper6LockedAnim_a"_hud},
    {7, LevelItems::ITEM_ICE_BIRD_HELPER, 200, "helper7UnlockedAnim_a"_hud, "helper7LockedAnim_a"_hud},
};

/// Null for a number that no helper has.
constexpr const HelperGood* findHelperGood(int number) {
    // The reference matters, since the address of a copy would dangle after the loop.
    for (const HelperGood& good : HelperGoods) {
        if (good.number == number) return &good;
    }
    return nullptr;
}
