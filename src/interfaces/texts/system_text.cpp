/*
 * Has the platform render a text to RGBA bytes, repacks them into a bitmap held by the object, and
 * shows that bitmap scaled down to game pixels. The frame is made after the bitmap is filled,
 * since it takes its size from it.
 */
#include "interfaces/texts/system_text.hpp"

#include "interfaces/texts/font.hpp"
#include "platform/platform.hpp"
#include "utils.hpp"

namespace {

constexpr double Scale = 0.3333;
constexpr int Margin = 8;

Bitmap toBitmap(const RenderedText& text) {
    Bitmap bitmap{.width = text.width, .height = text.height, .smooth = true};
    for (std::size_t i = 0; i < text.rgba.size(); i += 4) {
        const std::uint8_t* rgba = &text.rgba[i];
        // Alpha goes in the top byte: 255, 241, 232 with alpha 255 gives 0xFFFFF1E8. It is widened
        // first, because shifting a promoted `int` by 24 could reach the sign bit.
        bitmap.pixels.push_back(std::uint32_t{rgba[3]} << 24 | rgba[0] << 16 | rgba[1] << 8 | rgba[2]);
    }
    return bitmap;
}

}  // namespace

SystemText::SystemText(std::string_view text, const Font& font, const Layout& layout) {
    const std::string locale = fontLocale(Utils.Lang);
    const TextStyle style{.language = locale,
                          .size = layout.size > 0 ? layout.size : font.systemSize,
                          .bold = font.isBig,
                          .colour = font.systemColour,
                          .wrapWidth = layout.wrapWidth,
                          .centred = layout.centred};
    bitmap = toBitmap(Utils.platform->systemFont.render(text, style));
    // Nothing was rendered, so the image is never added as a child.
    if (bitmap.pixels.empty()) return;

    picture = Frame::whole(bitmap);
    picture.offsetX = layout.indent;
    picture.width += layout.indent + Margin;
    picture.height += Margin;
    image.setPivot(layout.anchor);
    image.setScale(Scale);
    addChild(image);
    touchable = false;
    // The indent and margin are counted before scaling: 200 + 27 + 8 = 235 fine pixels give 78.
    WIDTH = truncToInt(picture.width * Scale);
    HEIGHT = truncToInt(picture.height * Scale);
}
