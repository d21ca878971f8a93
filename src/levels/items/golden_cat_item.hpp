#pragma once

#include "levels/items/item.hpp"

/// The winged charm that bobs over its spot, and keeps the cats from all harm for the rest of the level.
class GoldenCatItem final : public Item {
public:
    GoldenCatItem(Level& level, double x, double y);

private:
    void updateStanding() override;
    void updateCollected() override;

    double bobPhase = 0;
};
