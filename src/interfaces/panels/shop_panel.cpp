/*
 * Runs the shop as a state machine with a list, a helper's page, a message over that page and a
 * way out. Taps on tiles, buttons and the end of the message become actions, and the function set
 * for each state changes what is on screen. A purchase is made in `buyPanel`, is reported to
 * buyButtonPressed(), and leads back to the list once its message is done.
 */
#include "interfaces/panels/shop_panel.hpp"

#include "game_utils/analytics_manager.hpp"
#include "sound_system.hpp"
#include "strings_manager.hpp"
#include "utils.hpp"

namespace {

constexpr State List{"IS_ITEM_LIST_STATE"};
constexpr State ItemPage{"IS_ITEM_STATE"};
constexpr State Message{"IS_MESSAGE_ITEM_STATE"};
constexpr State Quit{"IS_QUIT_STATE"};

constexpr Action ShowItem{"SHOW_ITEM_ACTION"};
constexpr Action ShowList{"ITEM_BUTTON_ACTION"};
constexpr Action ShowMessage{"MESSAGE_ACTION"};
constexpr Action End{"END_ACTION"};

}  // namespace

// Both callbacks use `stateMachine`, which is constructed after the two panels. The panels only
// store them for later presses, so neither runs too early.
ShopPanel::ShopPanel()
    : ColumnPanel("panel_shop", Columns::Left),
      helpersPanel(bodyWidth(), bodyHeight(), [this](const HelperGood& good) { showItem(good); }),
      buyPanel(bodyWidth(), bodyHeight(), [this](bool bought) { buyButtonPressed(bought); }) {
    addButton(Place::Top, "helper_icon"_hud, "helperButton", [this] { select(ShowList); });
    addButton(Place::Bottom, "back_button_icon"_hud, "continueButton", [this] { select(End); });
    addBody(helpersPanel);
    lockWhileMoving(helpersPanel.tiles());
    addBody(buyPanel);
    // Added after both bodies, so that the message lies over them.
    addChild(dialogPanel);
    initStateMachine();
}

void ShopPanel::initStateMachine() {
    // End goes back towards the way out: from a helper's page or the message to the list, and from
    // the list out of the shop.
    stateMachine.setRules({
        {List, ShowItem, ItemPage},
        {List, End, Quit},
        {ItemPage, ShowList, List},
        {ItemPage, ShowMessage, Message},
        {ItemPage, End, List},
        {Message, End, List},
    });
    // Amounts are read again on each entry, because a purchase may have changed them. showPage()
    // also takes the message away.
    stateMachine.setFunctionToState(List, [this] {
        helpersPanel.updateListAndCoins();
        showPage(helpersPanel);
    });
    stateMachine.setFunctionToState(ItemPage, [this] { showPage(buyPanel); });
    // The helper's page stays visible underneath.
    stateMachine.setFunctionToState(Message, [this] { dialogPanel.visible = true; });
    stateMachine.setFunctionToState(Quit, [this] {
        SoundSystem::StopMusic();
        popOut();
    });
    // Comes last, so that the rules and functions are in place for the first state.
    stateMachine.setState(List);
}

void ShopPanel::popUp() {
    // The keeper's greeting was spoken in silence.
    Utils.NoMusicBeingPlayed = false;
    SoundSystem::PlayMusic("shop");
    ColumnPanel::popUp();
    AnalyticsManager::TrackScreenView("screen_shop");
}

void ShopPanel::update() {
    helpersPanel.update();
    if (stateMachine.isIn(Message) && dialogPanel.DONE) stateMachine.performAction(End);
}

void ShopPanel::backButtonAndroid() {
    select(End);
}

void ShopPanel::select(Action action) {
    SoundSystem::PlaySound("select");
    stateMachine.performAction(action);
}

void ShopPanel::showItem(const HelperGood& good) {
    // The page is filled before the action reveals it.
    buyPanel.showItem(good);
    stateMachine.performAction(ShowItem);
}

void ShopPanel::buyButtonPressed(bool bought) {
    // The text is likewise set before the dialog becomes visible.
    dialogPanel.setText(StringsManager::GetString(bought ? "panel_purchase_ok" : "panel_purchase_bad_1"));
    stateMachine.performAction(ShowMessage);
}

void ShopPanel::showPage(const Node& page) {
    // Addresses are compared, so `page` has to be one of these two members; another node would
    // hide both.
    helpersPanel.visible = &page == &helpersPanel;
    buyPanel.visible = &page == &buyPanel;
    dialogPanel.visible = false;
}
