#pragma once

#include <string_view>
#include <vector>

#include "display/container.hpp"
#include "interfaces/texts/font.hpp"

enum class TextIcon { None, Coin, Bell, Key };

/// One line of text, after an icon if it has one. Its origin is the top left of the letters' bodies.
class GameText : public Container {
public:
    using enum TextType;

    explicit GameText(std::string_view text, TextType type = TYPE_BIG, TextIcon icon = TextIcon::None);

    /// The icon stays.
    void updateText(std::string_view text);
    /// Multiplies the letters' colours. The system font keeps its own.
    void setColor(Color color);
    /// Scales the line sideways to that `WIDTH`.
    void squeezeTo(int width);

    /// Place the text by these, not by its bounds, which take in the room for accents.
    int WIDTH = 0;
    int HEIGHT = 0;

private:
    void setInPixelFont(std::string_view text);
    void setInSystemFont(std::string_view text);

    const Font& font;
    TextIcon icon;
    Container letters;
    std::vector<Image*> images;
};
