#pragma once

#include "sprites/game_sprite.hpp"

class Hero;
class ScreenCamera;

/// The end of a lost level: the world stands still for a second, then the cat hops up and drops out of the view.
class GameOverFall {
public:
    explicit GameOverFall(Hero& hero);

    /// One frozen frame. Tells the level once the cat is gone.
    void update();
    void updateScreenPosition(const ScreenCamera& camera);

private:
    Hero& hero;
    GameSprite gameOverSprite;
    double gameOverYPos;
    double gameOverYVel;
    int frames = 0;
};
