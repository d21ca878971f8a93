/*
 * Lays the helpers out as a row of tiles that slides behind a clipped window, and tells a tap from
 * a drag. Stage touches feed `scroll`, and update() has to run each frame to turn them into the
 * row's position. While `scroll` counts as dragged the tiles are disabled, so that letting go
 * after a drag opens no helper.
 */
#include "interfaces/panels/shop_items_panel.hpp"

#include <iterator>
#include <string>

#include "base/numbers.hpp"
#include "display/stage.hpp"
#include "interfaces/buttons/shop_item_button.hpp"
#include "interfaces/helper_goods.hpp"
#include "sound_system.hpp"
#include "strings_manager.hpp"
#include "utils.hpp"

namespace {

constexpr int TitleY = 9;
constexpr int SystemFontTitleY = 4;
constexpr int DividerY = 32;
constexpr int StripY = 40;

constexpr double TileShare = 0.255;
constexpr int TileGap = 6;

int tileWidthIn(int width) {
    return truncToInt(width * TileShare);
}

// There is no gap after the last tile. At a width of 220 a tile is 56 wide, so three of them would
// take 3 * 62 - 6 = 180.
int stripWidthIn(int width) {
    return static_cast<int>(std::size(HelperGoods)) * (tileWidthIn(width) + TileGap) - TileGap;
}

}  // namespace

// The row travels between two places: its last tile ending at the right margin, and its first
// starting at the left one. It must be at least as wide as the window, because StripScroll clamps
// between these two and needs them in order.
ShopItemsPanel::ShopItemsPanel(int width, int height, const std::function<void(const HelperGood&)>& showItem)
    : BluePanel(width, height), scroll(width - Margin - stripWidthIn(width), Margin) {
    emplace<GameText>(StringsManager::GetString("panel_shop_helpers"))
        .setPosition(Margin, Utils.EnableFontStrings ? SystemFontTitleY : TitleY);
    addChild(coinsPanel);
    drawDivider(DividerY);

    const int tileHeight = height - StripY - Margin;
    window.clipRect = Rect(Margin, StripY, width - 2 * Margin, tileHeight);
    addChild(window);
    itemsContainer.setPosition(scroll.position(), StripY);
    window.addChild(itemsContainer);

    for (const HelperGood& good : HelperGoods) {
        // A tile's place comes from the helper's number, which counts from 1, and not from its
        // order in the table.
        const int index = good.number - 1;
        auto& tile = itemsContainer.emplace<ShopItemButton>(good, tileWidthIn(width), tileHeight);
        tile.x = index * (tileWidthIn(width) + TileGap);
        tile.name = std::to_string(index);
        // Every drag disables the tiles, which should not make them fade.
        tile.alphaWhenDisabled = 1;
        // The callback is copied, since the parameter may be gone by the time of a press, while
        // `good` refers to the table's own entry.
        tile.onTriggered = [showItem, &good] {
            SoundSystem::PlaySound("select");
            showItem(good);
        };
        itemButtons.push_back(&tile);
    }
    stageListener.connect(Utils.rootStage->touched, [this](const Touch& touch) { onStageTouch(touch); });
}

void ShopItemsPanel::update() {
    scroll.update();
    // The row stands on whole pixels, while `scroll` keeps the fraction for its next step.
    itemsContainer.x = truncToInt(scroll.position());
    enableTiles();
}

void ShopItemsPanel::updateListAndCoins() {
    coinsPanel.updateAmount();
    coinsPanel.setPosition(WIDTH - coinsPanel.WIDTH - Margin, Margin);
    for (ShopItemButton* tile : itemButtons) tile->updateAmountText();
}

void ShopItemsPanel::onStageTouch(const Touch& touch) {
    const Point finger = globalToLocal(touch.position);
    switch (touch.phase) {
        case TouchPhase::Began:
            // Moves of a touch that began outside do no harm: they set only the finger's place,
            // which grab() overwrites.
            if (Rect(0, 0, WIDTH, HEIGHT).contains(finger)) scroll.grab(finger.x);
            break;
        case TouchPhase::Moved: scroll.moveFinger(finger.x); break;
        case TouchPhase::Ended:
            scroll.letGo();
            enableTiles();
            break;
    }
}

/// A tile hears of a touch's end before the stage does, so the end of a drag finds it still disabled.
void ShopItemsPanel::enableTiles() {
    for (ShopItemButton* tile : itemButtons) tile->setEnabled(!scroll.isDragged());
}
