#pragma once

#include <string_view>

#include "interfaces/texts/game_text.hpp"

/// A title plate: one line of big text, centred on a frame, and squeezed if it is too long for it.
class TextPanel : public Container {
public:
    /// Without a size, the plate takes that of its text.
    explicit TextPanel(std::string_view text, int width = 0, int height = 0);

    void updateText(std::string_view text);

    int WIDTH;
    int HEIGHT;

private:
    void fit();
    void centre();

    GameText gameText;
};
