#pragma once

#include "display/button.hpp"
#include "interfaces/texts/amount_text.hpp"

struct HelperGood;

/// A tile of the shop's list: a helper, its price, and the number owned.
class ShopItemButton : public Button {
public:
    ShopItemButton(const HelperGood& good, int width, int height);

    void updateAmountText() { item_amount_text.updateAmountText(); }

private:
    AmountText item_amount_text;
};
