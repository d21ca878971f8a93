#pragma once

#include "levels/backgrounds/background.hpp"
#include "levels/backgrounds/tiles.hpp"

/// A level's tiles and its world's backdrop. Building it sets `Utils.CurrentChapter`.
class BackgroundsManager {
public:
    explicit BackgroundsManager(Level& level);

    void update() { background.update(); }
    void updateScreenPositions(const ScreenCamera& camera);
    void shake() { background.shake(); }

    Tiles tiles;
    Background background;
};
