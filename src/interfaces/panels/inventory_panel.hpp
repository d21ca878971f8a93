#pragma once

#include "interfaces/panels/blue_panel.hpp"

/// The body of the map's pause: the coins, bells and keys that the player owns.
class InventoryPanel : public BluePanel {
public:
    InventoryPanel(int width, int height);
};
