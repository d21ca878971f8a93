#pragma once

#include "base/slot_list.hpp"
#include "levels/items/item.hpp"

/// Builds the level's pick-ups from its layout, and runs them after the cat has moved.
class ItemsManager {
public:
    explicit ItemsManager(Level& level);

    void postInit();
    void update();
    /// Nothing is destroyed in a frozen frame.
    void updateFreeze();
    void updateScreenPositions(const ScreenCamera& camera);

    /// Lets a butterfly out at each of the level's five spots, and starts their count afresh.
    void createButterflies();
    /// A prize: that collectible appears over the cat, follows it for a moment, and drops.
    Item& createBonusBell(int index);

    /// In layout order, then the golden cat, then what has been added since.
    SlotList<Item> items;
    /// The picture that every coin shows, from 0.
    int coin_frame = 0;

private:
    Level& level;
    int coin_frame_counter = 0;
};
