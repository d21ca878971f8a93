/*
 * Draws the player's belongings in two parts: the coins above a divider, and below it two hollows
 * side by side, for bells and keys. Everything is placed once, in the constructor, from the width
 * and height given.
 */
#include "interfaces/panels/inventory_panel.hpp"

#include "base/numbers.hpp"
#include "interfaces/panels/coins_panel.hpp"
#include "interfaces/texts/amount_text.hpp"
#include "sprites/game_sprite.hpp"
#include "sprites/hud/hud_sprites.hpp"

namespace {

// Shares of the body's height.
constexpr double DividerY = 0.3;
constexpr double ItemsY = 0.65;

constexpr int CoinsX = 12;
/// The hollow that holds an item, beside the other's.
constexpr int WellHeight = 72;
constexpr int WellGap = 8;

/// An item's picture and the number owned, centred together on the origin.
class SingleItemPanel : public Container {
public:
    explicit SingleItemPanel(LevelItems::ItemId item)
        : itemSprite(LevelItems::GetItemSprite(item), *this), itemText(ownedDigits(item)) {
        constexpr int PictureWidth = 32;
        constexpr int Gap = 4;
        // Picture, gap and number are centred as one block: a number 14 wide makes it 50 wide, so
        // left is -25, the picture's middle is at -9 and the number runs from 11 to 25.
        const int left = -(PictureWidth + Gap + itemText.WIDTH) / 2;
        itemSprite.x = left + PictureWidth / 2;
        itemSprite.showFrame(ItemHudClip::Visible);
        itemSprite.updateScreenPosition();
        itemText.setPosition(left + PictureWidth + Gap, -itemText.HEIGHT / 2);
        addChild(itemText);
    }

private:
    GameSprite itemSprite;
    GameText itemText;
};

}  // namespace

InventoryPanel::InventoryPanel(int width, int height) : BluePanel(width, height) {
    const int divider = truncToInt(height * DividerY);
    drawDivider(divider);
    emplace<CoinsPanel>().setPosition(CoinsX, (divider - CoinsPanel::HEIGHT) / 2);

    // A quarter of the inner width, which is how far each item's middle lies from the panel's
    // middle.
    const int reach = (width - 2 * Margin) / 4;
    const int itemsY = truncToInt(height * ItemsY);
    for (int side : {-1, 1}) {
        // An inner width of 160 gives a reach of 40 and hollows 72 wide, with 8 between them and 4
        // left at either outer end.
        const double wellWidth = 2 * reach - WellGap;
        drawWell({width / 2 + side * reach - wellWidth / 2, itemsY - WellHeight / 2.0, wellWidth, WellHeight});
    }
    // The same reach and itemsY as for the hollows keep each item in the middle of its own; change
    // them together.
    emplace<SingleItemPanel>(LevelItems::ITEM_BELL).setPosition(width / 2 - reach, itemsY);
    emplace<SingleItemPanel>(LevelItems::ITEM_KEY).setPosition(width / 2 + reach, itemsY);
}
