#pragma once

#include "levels/items/item.hpp"

/// One of a level's collectibles. Bells open the gates between the worlds.
class BellItem final : public Item {
public:
    BellItem(Level& level, double x, double y, int index);

private:
    void standingAnimation() override;
};

/// A collectible that opens one door, once the level that held it has been won.
class KeyItem final : public Item {
public:
    KeyItem(Level& level, double x, double y, int index);

private:
    void collectedAnimation() override;
};
