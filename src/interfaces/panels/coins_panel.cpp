#include "interfaces/panels/coins_panel.hpp"

#include <string>

#include "display/image.hpp"
#include "game_utils/level_items.hpp"
#include "picture.hpp"
#include "utils.hpp"

namespace {

constexpr int Gap = 4;
// What the coin adds to `WIDTH`. The shop places the counter by it, so the counter gives a little hop at a purchase.
constexpr int CoinRoom = 17;
constexpr int CoinRoomAfterUpdate = 15;

std::string coinsOwned() {
    return std::to_string(Utils.Slot.playerInventory[LevelItems::ITEM_COIN]);
}

}  // namespace

CoinsPanel::CoinsPanel() : coinText(coinsOwned(), GameText::TYPE_SMALL_WHITE) {
    const Frame& coin = "coin_icon_1"_hud;
    emplace<Image>(coin);
    coinText.setPosition(coin.width + Gap, (coin.height - coinText.HEIGHT) / 2);
    addChild(coinText);
    WIDTH = CoinRoom + coinText.WIDTH;
}

void CoinsPanel::updateAmount() {
    coinText.updateText(coinsOwned());
    WIDTH = CoinRoomAfterUpdate + coinText.WIDTH;
}
