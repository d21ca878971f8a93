#pragma once

#include <optional>

#include "display/button.hpp"
#include "interfaces/items_strip.hpp"
#include "interfaces/slide.hpp"
#include "interfaces/walk_arrows.hpp"

class Level;

/// The controls over a running level: the pause, cat and helper buttons, the walk arrows and the collectibles strip.
///
/// A button only raises its panel's flag in `Utils`.
class SoundHud {
public:
    explicit SoundHud(Level& level);

    /// The cat has died or finished: no button acts again.
    void disablePause();
    /// Slides the cat and helper buttons in or out, for a cat spot.
    void showCatButton();
    void hideCatButton();

    void update();

    Button pauseButton;
    Button catButton;
    Button helperButton;

private:
    void initButtons();
    void slideCatButtonTo(double y);
    void updateCatButton();

    Level& level;
    Container hudPanel;
    std::optional<WalkArrows> walkArrows;
    ItemsStrip strip;
    Slide catSlide;
};
