#pragma once

#include "sprites/game_sprite.hpp"

/// The two arrows that show a beginner where to press. They fade for good at the first step.
class WalkArrows : public Container {
public:
    WalkArrows();

    void update(bool isSteering);

private:
    GameSprite sxArrow;
    GameSprite dxArrow;
    /// 0 until the player has steered.
    int fadeFrames = 0;
};
