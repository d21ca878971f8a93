#pragma once

#include "display/button.hpp"
#include "picture.hpp"

/// A raised button with an icon, which sinks while it is pressed.
class GameButton : public Button {
public:
    /// The icon needs a twin whose name ends in "_pressed".
    GameButton(Picture icon, int width, int height);

    const int WIDTH;
    const int HEIGHT;
};
