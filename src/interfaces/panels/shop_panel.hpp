#pragma once

#include "game_utils/state_machine.hpp"
#include "interfaces/panels/column_panel.hpp"
#include "interfaces/panels/dialog_panel.hpp"
#include "interfaces/panels/shop_buy_panel.hpp"
#include "interfaces/panels/shop_items_panel.hpp"

/// The shop, where coins buy helpers. It plays its own music and fades it out; the host starts what follows.
class ShopPanel : public ColumnPanel {
public:
    ShopPanel();

    void popUp() override;
    void update() override;
    /// Goes back to the list, and from there leaves the shop.
    void backButtonAndroid() override;

private:
    void initStateMachine();
    void select(Action action);
    void showItem(const HelperGood& good);
    void buyButtonPressed(bool bought);
    void showPage(const Node& page);

    ShopItemsPanel helpersPanel;
    ShopBuyPanel buyPanel;
    DialogPanel dialogPanel;
    StateMachine stateMachine;
};
