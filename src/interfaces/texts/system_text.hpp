#pragma once

#include <string_view>

#include "display/container.hpp"
#include "display/image.hpp"

struct Font;

/// A text in the system's font, drawn three times as fine as the game's pixels.
class SystemText : public Container {
public:
    static constexpr int Fineness = 3;

    /// In the fine pixels.
    struct Layout {
        int size = 0;  ///< 0 takes the font's own.
        int wrapWidth = 0;
        bool centred = false;
        int indent = 0;
        Point anchor;
    };

    SystemText(std::string_view text, const Font& font, const Layout& layout);

    /// In game pixels, with a small margin to the right and below; 0 for a text that shows nothing.
    int WIDTH = 0;
    int HEIGHT = 0;

private:
    /// The pixels are kept, so the text outlives a loss of the graphics context.
    Bitmap bitmap;
    Frame picture;
    Image image{picture};
};
