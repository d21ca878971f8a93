/*
 * Sets up the map's two buttons and its counter box, and runs them each frame. The buttons only
 * raise request flags in Utils, which are not lowered here. The box is made by
 * restoreTextLabels(), which the constructor also calls, so it exists before update() first uses
 * it. During a cutscene the box is hidden and moved up, and afterwards it slides down again.
 */
#include "interfaces/map/map_hud.hpp"

#include <algorithm>
#include <string>

#include "base/numbers.hpp"
#include "game_utils/level_items.hpp"
#include "interfaces/panels/blue_panel.hpp"
#include "interfaces/texts/game_text.hpp"
#include "picture.hpp"
#include "utils.hpp"

using namespace LevelItems;

namespace {

constexpr int BoxWidth = 120;
constexpr int BoxHeight = 32;
constexpr int BoxX = 4;
/// At rest only the lower half of the box, with the numbers, is on the screen.
constexpr double RestingY = -16;
constexpr double HiddenY = -48;
constexpr int FramesAfterCutscene = 60;
constexpr int TextY = 19;
constexpr int TextGap = 8;

std::string countOf(ItemId item, std::size_t digits) {
    const std::string count = std::to_string(Utils.Slot.playerInventory[item]);
    // Pads with zeros: 7 in two digits becomes "07". The min keeps the unsigned subtraction from
    // wrapping when the count is longer, so 123 is shown whole.
    return std::string(digits - std::min(digits, count.size()), '0') + count;
}

}  // namespace

MapItemsPanel::MapItemsPanel() {
    emplace<BluePanel>(BoxWidth, BoxHeight);
    auto& bells = emplace<GameText>(countOf(ITEM_BELL, 2), GameText::TYPE_SMALL_WHITE, TextIcon::Bell);
    auto& keys = emplace<GameText>(countOf(ITEM_KEY, 2), GameText::TYPE_SMALL_WHITE, TextIcon::Key);
    bells.setPosition(TextGap, TextY);
    keys.setPosition(bells.x + bells.WIDTH + TextGap, TextY);
    coinText = &emplace<GameText>("", GameText::TYPE_SMALL_WHITE, TextIcon::Coin);
    // Called directly, because update() would see no change for a player with 0 coins and leave
    // the text empty.
    showCoins();
}

void MapItemsPanel::update() {
    if (coinsShown != Utils.Slot.playerInventory[ITEM_COIN]) showCoins();
}

void MapItemsPanel::showCoins() {
    coinsShown = Utils.Slot.playerInventory[ITEM_COIN];
    coinText->updateText(countOf(ITEM_COIN, 3));
    // The width is read after the text is updated, to keep its right edge in place as the number
    // grows.
    coinText->setPosition(BoxWidth - coinText->WIDTH - TextGap, TextY);
}

MapHud::MapHud()
    : pauseButton("pauseButton1"_hud, "pauseButton2"_hud), shopButton("shopButton1"_hud, "shopButton2"_hud) {
    addButton(pauseButton, "pause", Utils.SCREEN_WIDTH * Utils.GFX_INV_SCALE, Utils.PauseOn);
    // Uses the pause button's left edge as its own right edge, so the pause button has to be
    // placed first.
    addButton(shopButton, "shop", pauseButton.x, Utils.ShopOn);
    restoreTextLabels();
}

void MapHud::addButton(Button& button, const char* name, double right, bool& request) {
    button.name = name;
    button.x = truncToInt(right - button.width());
    // A finger that was already down on the button still reaches it once it is locked.
    button.onTriggered = [&button, &request] { request |= button.touchable; };
    Utils.gameMovie->addChild(button);
}

void MapHud::setInputEnabled(bool enabled) {
    pauseButton.touchable = shopButton.touchable = enabled;
}

void MapHud::restoreTextLabels() {
    Utils.gameMovie->addChild(mapItemsPanel.emplace());
    mapItemsPanel->x = BoxX;
}

void MapHud::update(bool isInCutscene) {
    MapItemsPanel& box = *mapItemsPanel;
    box.update();
    box.visible = !isInCutscene;
    if (isInCutscene) {
        coolDown = FramesAfterCutscene;
        // The box is already invisible; moving it up gives it a way to slide in later. From rest
        // it takes 32 frames to reach the top.
        box.y = std::max(box.y - 1, HiddenY);
    } else if (coolDown-- < 0) {
        // Starting again from 0 makes the box move every second frame, as the next call only
        // brings the count to -1. After a cutscene the first move comes in the 62nd frame.
        coolDown = 0;
        box.y = std::min(box.y + 1, RestingY);
    }
}
