#pragma once

#include "display/button.hpp"
#include "sprites/game_sprite.hpp"

/// A slider with three stops for how slow a double tap may be, and beside it a double tap at that speed.
/// Its origin is the middle of the bar. It changes the slot in memory only.
class SensitivityPanel : public Container {
public:
    SensitivityPanel();

private:
    void dragTo(double fingerX);
    void showPosition();

    /// 0 low, 1 normal, 2 high.
    int POSITION;
    GameSprite tSprite;
    Button barButton;
    Listener<Touch> knobListener;
};
