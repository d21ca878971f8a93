/*
 * Lays out a shop tile from a `HelperGood`, with the picture and price on the middle line and the
 * owned count in the top right corner. Both faces fill the same box, so the contents keep their
 * place during a press.
 */
#include "interfaces/buttons/shop_item_button.hpp"

#include <string>

#include "display/image.hpp"
#include "display/pivot.hpp"
#include "interfaces/buttons/button_faces.hpp"
#include "interfaces/helper_goods.hpp"
#include "utils.hpp"

namespace {

// Shares of the tile's height.
constexpr double PictureY = 0.4;
constexpr double PriceY = 0.82;

constexpr Point AmountMargin{5, 3};

}  // namespace

ShopItemButton::ShopItemButton(const HelperGood& good, int width, int height) : item_amount_text(good.item) {
    FlatUpFace.addTo(upFace, Rect(0, 0, width, height));
    FlatDownFace.addTo(downFace, Rect(0, 0, width, height));
    centrePivot(emplace<Image>(good.picture, Point(width / 2, truncToInt(height * PictureY))));

    auto& price = emplace<GameText>(std::to_string(good.price), GameText::TYPE_SMALL_WHITE, TextIcon::Coin);
    // `PriceY` marks the middle of the text: on a tile 105 high, a price 20 high starts at 76.
    price.setPosition(width / 2 - price.WIDTH / 2, truncToInt(height * PriceY) - price.HEIGHT / 2);

    // The system font brings a margin of its own.
    const double margin = Utils.EnableFontStrings ? 0 : AmountMargin.x;
    item_amount_text.setPosition(width - item_amount_text.WIDTH - margin, AmountMargin.y);
    addChild(item_amount_text);
}
