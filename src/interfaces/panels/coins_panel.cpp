/*
 * Shows a coin icon beside the player's coin count. The count is read from the save slot at
 * construction and again in updateAmount, so a change does not show until that is called.
 */
#include "interfaces/panels/coins_panel.hpp"

#include <string>

#include "base/numbers.hpp"
#include "display/image.hpp"
#include "game_utils/level_items.hpp"
#include "picture.hpp"
#include "utils.hpp"

namespace {

constexpr int Gap = 4;

std::string coinsOwned() {
    return std::to_string(Utils.Slot.playerInventory[LevelItems::ITEM_COIN]);
}

}  // namespace

CoinsPanel::CoinsPanel() : coinText(coinsOwned(), GameText::TYPE_SMALL_WHITE) {
    const Frame& coin = "coin_icon_1"_hud;
    emplace<Image>(coin);
    coinText.setPosition(coin.width + Gap, (coin.height - coinText.HEIGHT) / 2);
    addChild(coinText);
    // The text's x already holds the icon and the gap, so this spans the whole counter.
    WIDTH = truncToInt(coinText.x) + coinText.WIDTH;
}

void CoinsPanel::updateAmount() {
    coinText.updateText(coinsOwned());
    // The shop keeps the counter's right end in place by it.
    WIDTH = truncToInt(coinText.x) + coinText.WIDTH;
}
