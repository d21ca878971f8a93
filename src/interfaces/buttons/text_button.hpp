#pragma once

#include <string_view>

#include "display/button.hpp"
#include "interfaces/texts/game_text.hpp"

/// A flat button with a label in the big font.
class TextButton : public Button {
public:
    TextButton(std::string_view text, int width, int height);

    const int WIDTH;
    const int HEIGHT;

protected:
    struct Style;
    TextButton(const Style& style, std::string_view text, int width, int height);

    static const Style Plain;
    static const Style InBalloon;

    GameText label;
};

/// A text button that squeezes a label that is too long, and can be greyed out.
class BigTextButton : public TextButton {
public:
    BigTextButton(int width, int height, std::string_view text);

    void allowTouch(bool allowed);
};

/// A light button with a small dark label, for use inside a speech balloon.
class BalloonTextButton : public TextButton {
public:
    BalloonTextButton(std::string_view text, int width, int height) : TextButton(InBalloon, text, width, height) {}
};
