/*
 * Pairs the purse with a draggable row of helper tiles, and leaves what a tap does to a callback.
 * The owner calls update() each frame for the scrolling, and updateListAndCoins() when amounts may
 * have changed.
 */
#pragma once

#include <functional>
#include <vector>

#include "interfaces/panels/blue_panel.hpp"
#include "interfaces/panels/coins_panel.hpp"
#include "interfaces/strip_scroll.hpp"

class ShopItemButton;
struct HelperGood;

/// The shop's list: the purse, over a strip of helpers that is dragged sideways.
class ShopItemsPanel : public BluePanel {
public:
    ShopItemsPanel(int width, int height, const std::function<void(const HelperGood&)>& showItem);

    void update();
    void updateListAndCoins();
    Node& tiles() { return itemsContainer; }

private:
    void onStageTouch(const Touch& touch);
    void enableTiles();

    CoinsPanel coinsPanel;
    Container window;
    Container itemsContainer;
    // The tiles live in `itemsContainer`; these pointers are for reaching them as buttons.
    std::vector<ShopItemButton*> itemButtons;
    StripScroll scroll;
    Listener<Touch> stageListener;
};
