#pragma once

#include <functional>

#include "interfaces/panels/blue_panel.hpp"

struct HelperGood;

/// The shop's page for one helper: what it does and costs, over the button that buys it.
class ShopBuyPanel : public BluePanel {
public:
    /// `report` hears of each attempt, and whether there were coins enough.
    ShopBuyPanel(int width, int height, std::function<void(bool bought)> report);

    void showItem(const HelperGood& good);

private:
    void addTexts();
    void addPicture();
    bool buy() const;

    const HelperGood* shown = nullptr;
    Container details;
};
