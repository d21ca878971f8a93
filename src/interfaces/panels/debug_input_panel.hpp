#pragma once

#include <array>
#include <string>

#include "display/image.hpp"
#include "interfaces/texts/game_text.hpp"

/// A developer's overlay for trying numbers out while the game runs. Nothing shows it: add it to the stage by hand.
class DebugInputPanel : public Container {
public:
    /// A text that is read as a number; 0 while it is empty.
    class Field : public GameText {
    public:
        Field() : GameText("", TYPE_SMALL_WHITE) {}

        void enter(const std::string& text);
        double value() const { return number; }

    private:
        double number = 0;
    };

    /// Runs from minus to plus its multiplier.
    class Slider : public Container {
    public:
        Slider();

        double value() const;

        Field multiplier;

    private:
        Quad knob;
        Field display;
        Listener<Touch> dragListener;
    };

    DebugInputPanel();
    static DebugInputPanel& getInstance();

    Field c1, c2, c3, c4;
    Slider s1, s2, s3, s4;
    /// For other code to write into.
    Field text1, text2, text3, text4;
};
