/*
 * Builds flat buttons from a face style and a centred label. The plain and balloon buttons differ
 * in the `Style` that they hand to the protected constructor, which does the layout;
 * `BigTextButton` then adjusts the finished label.
 */
#include "interfaces/buttons/text_button.hpp"

#include "interfaces/buttons/button_faces.hpp"

namespace {

constexpr int SqueezedMargin = 8;
constexpr double GreyedAlpha = 0.5;

}  // namespace

struct TextButton::Style {
    NineSlice up;
    NineSlice down;
    TextType labelType;
};

const TextButton::Style TextButton::Plain{
    .up = FlatUpFace,
    .down = FlatDownFace,
    .labelType = GameText::TYPE_BIG,
};

const TextButton::Style TextButton::InBalloon{
    .up = {"textButton2UpPart", "whiteQuad"_hud},
    .down = {"textButton2DownPart", "greyQuad"_hud},
    .labelType = GameText::TYPE_SMALL_DARK,
};

TextButton::TextButton(std::string_view text, int width, int height) : TextButton(Plain, text, width, height) {}

TextButton::TextButton(const Style& style, std::string_view text, int width, int height)
    : WIDTH(width), HEIGHT(height), label(text, style.labelType) {
    const Rect box(0, 0, width, height);
    style.up.addTo(upFace, box);
    style.down.addTo(downFace, box);

    // With the pivot in the label's middle, the position set next is where that middle lands.
    label.setPivot(Point(label.WIDTH / 2, label.HEIGHT / 2));
    label.setPosition(width / 2, height / 2);
    addChild(label);
}

BigTextButton::BigTextButton(int width, int height, std::string_view text) : TextButton(text, width, height) {
    // A label that fits the full width keeps its size; on a button 200 wide, one of 210 is
    // squeezed to 184.
    if (label.WIDTH > width) label.squeezeTo(width - 2 * SqueezedMargin);
}

void BigTextButton::allowTouch(bool allowed) {
    touchable = allowed;
    label.setAlpha(allowed ? 1 : GreyedAlpha);
}
