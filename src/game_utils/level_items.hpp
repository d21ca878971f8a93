#pragma once

#include <span>

/// What the player can own, and which collectibles each level holds.
namespace LevelItems {

/// Also the index of the item's count in `GameSlot::playerInventory`.
enum ItemId : int {
    ITEM_BELL,
    ITEM_KEY,
    ITEM_BIG_CAT,
    ITEM_WATER_CAT,
    ITEM_COIN,
    ITEM_DARK_CAT,
    ITEM_SMALL_CAT,
    ITEM_GLIDE_CAT,
    ITEM_COCONUT_HELPER,
    ITEM_CLOUD_HELPER,
    ITEM_JELLYFISH_HELPER,
    ITEM_BAT_HELPER,
    ITEM_GHOST_HELPER,
    ITEM_FIRE_BIRD_HELPER,
    ITEM_ICE_BIRD_HELPER,
};

/// A level's one to three collectibles. Entry i is bit i of `Utils.PlayerItems` and of the level's saved mask.
std::span<const ItemId> Items(int level);

bool HasItem(ItemId item);
bool HasAHelper();
/// Whether that collectible of the current level was taken in an earlier won run.
bool HasItemBeenGot(int index);
bool HasAllItems(int level);

/// Adds the run's coins and its first-time collectibles. Call it before the run is merged into the saved mask.
void AddNewItemsToInventory();
void RemoveItem(ItemId item, int amount);

}  // namespace LevelItems
