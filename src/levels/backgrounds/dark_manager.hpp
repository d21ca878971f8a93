#pragma once

#include <array>

#include "display/image.hpp"
#include "game_utils/state_machine.hpp"
#include "sprites/game_sprite.hpp"

class Level;

/// The darkness of a cave: it covers the screen but for a pool of light that goes a little ahead of the cat.
class DarkManager {
public:
    explicit DarkManager(Level& level);

    void update();
    /// After the cat has been placed.
    void updateScreenPositions();

    /// A fade that is under way runs on: then these only make their sound.
    void turnOn();
    void turnOff();

    /// From 0 when it is off to 1.
    double opacity() const { return overlay.alpha(); }
    /// On the screen.
    Point lightCentre() const { return spotlightImage.position(); }

private:
    void updateLead();
    void fade(double change, int framesPerStep);

    Level& level;
    StateMachine stateMachine;

    Container overlay;
    GameSprite spotlightImage;
    /// Above, below, left and right of the light.
    std::array<Image*, 4> bands{};

    int fadeFrames = 0;
    int lead = 0;
};
