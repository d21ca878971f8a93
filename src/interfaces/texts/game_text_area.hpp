#pragma once

#include <string_view>

#include "display/container.hpp"
#include "interfaces/texts/font.hpp"

/// A text that is broken into lines at its spaces. It grows downward as far as it needs.
class GameTextArea : public Container {
public:
    using enum TextType;

    /// With `centred`, each line is centred on the widest.
    explicit GameTextArea(std::string_view text, TextType type = TYPE_BIG, int areaWidth = 128, bool centred = false);

    /// The widest line. It can overrun the area a little.
    int WIDTH = 0;
    /// In the pixel fonts this is the height of one line only; in the system font, of the whole text.
    int HEIGHT = 0;
    /// The number of line breaks; always 0 in the system font.
    int LINES_AMOUNT = 0;
    const int line_height;

private:
    void setInPixelFont(std::u32string_view text, int areaWidth);
    void setInSystemFont(std::string_view text, int areaWidth, bool centred);
    void centreLines();

    const Font& font;
};
