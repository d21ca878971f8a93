#pragma once

#include <vector>

#include "display/image.hpp"
#include "interfaces/texts/game_text.hpp"

class GameSprite;

/// The game's logo, with the glints that run along its letters. Its position is its middle.
class GameTitlePanel : public Container {
public:
    GameTitlePanel();

    /// Starts one sweep of glints.
    void blink(bool reverse = false);
    void update();

private:
    struct Glint {
        GameSprite& sprite;
        int delay = 0;
    };

    std::vector<Glint> glints;
};

/// The plate that asks for a tap. Its position is its middle.
class TapToPlayPanel : public Container {
public:
    TapToPlayPanel();

    /// Leaves the idle rhythm for good, and flashes for a second.
    void blink();
    void update();

private:
    GameText gameText;
    bool IS_BLINKING = false;
    int frames = 0;
};

/// The wallpaper that drifts behind the title.
class MenuBackground : public Container {
public:
    MenuBackground();

    void update();

private:
    int frames = 0;
};
