/*
 * Sizes a plate, puts a line of text in its middle and squeezes text that is too wide for it. The
 * plate's size and the text's height on it are settled in the constructor; updateText() changes
 * the words and centres them again from side to side.
 */
#include "interfaces/panels/text_panel.hpp"

#include "interfaces/panels/blue_panel.hpp"
#include "utils.hpp"

namespace {

constexpr int SideMargin = 16;
constexpr int TopMargin = 6;
/// A title is squeezed when it comes nearer than `LeastMargin` to the sides, and then keeps `SqueezedMargin`.
constexpr int LeastMargin = 4;
constexpr int SqueezedMargin = 8;

int systemFontDrop() {
    if (!Utils.EnableFontStrings) return 0;
    return Utils.Lang == Language::Turkish || Utils.Lang == Language::Russian ? 1 : 2;
}

}  // namespace

TextPanel::TextPanel(std::string_view text, int width, int height) : WIDTH(width), HEIGHT(height), gameText(text) {
    // A width of 0 takes both sizes from the text, and a height given with it is ignored.
    if (width == 0) {
        WIDTH = gameText.WIDTH + 2 * SideMargin;
        HEIGHT = gameText.HEIGHT + 2 * TopMargin;
    }
    emplace<BluePanel>(WIDTH, HEIGHT, BluePanel::TYPE_B);
    addChild(gameText);
    gameText.y = (HEIGHT - gameText.HEIGHT) / 2 + systemFontDrop();
    fit();
}

void TextPanel::updateText(std::string_view text) {
    gameText.updateText(text);
    centre();
}

void TextPanel::fit() {
    // On a plate 100 wide, a text of 92 is left alone and one of 93 is squeezed to 84.
    if (gameText.WIDTH > WIDTH - 2 * LeastMargin) gameText.squeezeTo(WIDTH - 2 * SqueezedMargin);
    centre();
}

void TextPanel::centre() {
    gameText.x = (WIDTH - gameText.WIDTH) / 2;
}
