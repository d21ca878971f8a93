/*
 * Builds the page for one helper and carries out its purchase. showItem() must come before the
 * first press, since buy() and the builders of the texts and the picture all read the helper
 * through `shown`. The divider and the button stay for the life of the page, while the contents of
 * `details` are made anew for each helper. A press runs buy(), plays the sound for its result and
 * then passes that result to the callback.
 */
#include "interfaces/panels/shop_buy_panel.hpp"

#include <string>
#include <utility>

#include "display/image.hpp"
#include "display/pivot.hpp"
#include "game_utils/analytics_manager.hpp"
#include "game_utils/save_manager.hpp"
#include "interfaces/buttons/text_button.hpp"
#include "interfaces/helper_goods.hpp"
#include "interfaces/panels/debug_input_panel.hpp"
#include "interfaces/texts/amount_text.hpp"
#include "interfaces/texts/game_text_area.hpp"
#include "sound_system.hpp"
#include "strings_manager.hpp"
#include "utils.hpp"

namespace {

using StringsManager::GetString;

constexpr int PictureX = 29;
constexpr int PictureRise = 4;
constexpr int AmountOverlap = 2;
constexpr int TextX = 56;
constexpr int DescriptionY = 16;
// From the page's right edge.
constexpr int PriceMargin = 12;
constexpr int DescriptionMargin = 24;

}  // namespace

ShopBuyPanel::ShopBuyPanel(int width, int height, std::function<void(bool)> report) : BluePanel(width, height) {
    const int middle = height / 2;
    drawDivider(middle);
    addChild(details);

    auto& buyButton = emplace<TextButton>(GetString("panel_buy"), width - 2 * Margin, middle - 2 * Margin);
    buyButton.setPosition(Margin, middle + Margin);
    buyButton.name = "buyButton";
    buyButton.onTriggered = [this, report = std::move(report)] {
        const bool bought = buy();
        SoundSystem::PlaySound(bought ? SoundId("purchase") : SoundId("error"));
        report(bought);
    };
}

void ShopBuyPanel::showItem(const HelperGood& good) {
    // Only the address is kept, so the helper must outlive its time on the page.
    shown = &good;
    // Without this the last helper's texts and picture would stay under the new ones.
    details.destroyOwnedChildren();
    addTexts();
    addPicture();
}

void ShopBuyPanel::addTexts() {
    constexpr TextType Small = TextType::TYPE_SMALL_WHITE;
    auto& texts = details.emplace<Container>();
    const auto& title = texts.emplace<GameText>(GetString(shown->titleKey()), Small);
    auto& price = texts.emplace<GameText>(std::to_string(shown->price), Small, TextIcon::Coin);
    // Right-aligned by its own width. `texts` is itself shifted right by TextX, so TextX is taken
    // off again to measure from the page's edge.
    price.x = WIDTH - PriceMargin - price.WIDTH - TextX;
    auto& description =
        texts.emplace<GameTextArea>(GetString(shown->descriptionKey()), Small, WIDTH - DescriptionMargin - TextX);
    description.y = DescriptionY;

    // One branch adds up the measured heights. The other works from the line count, so a
    // description of two lines counts as 16 plus three line heights.
    const int height = Utils.EnableFontStrings
                           ? title.HEIGHT + description.HEIGHT
                           : DescriptionY + (description.LINES_AMOUNT + 1) * description.line_height;
    // Centres the block in the upper half, whose middle, HEIGHT / 4, is also what the picture is
    // placed by.
    texts.setPosition(TextX, (2 * (HEIGHT / 4) - height) / 2 + DebugInputPanel::getInstance().c1.value());
}

void ShopBuyPanel::addPicture() {
    auto& itemIcon = details.emplace<Image>(shown->picture, Point(PictureX, HEIGHT / 4 - PictureRise));
    centrePivot(itemIcon);
    auto& amountText = details.emplace<AmountText>(shown->item);
    amountText.setPosition(PictureX - amountText.WIDTH / 2, itemIcon.bounds().bottom() - AmountOverlap);
}

bool ShopBuyPanel::buy() const {
    auto& inventory = Utils.Slot.playerInventory;
    // A purse that holds exactly the price is enough and ends at 0. A refusal returns before
    // anything has changed.
    if (inventory[LevelItems::ITEM_COIN] < shown->price) return false;
    inventory[LevelItems::ITEM_COIN] -= shown->price;
    ++inventory[shown->item];
    AnalyticsManager::TrackEvent("store_purchase_helper", shown->analyticsAction(), Utils.CurrentLevel);
    // Comes after both changes, so that the coins spent and the helper gained are saved together.
    SaveManager::SaveInventory();
    return true;
}
