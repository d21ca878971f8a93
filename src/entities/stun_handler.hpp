#pragma once

#include "base/geometry.hpp"
#include "sprites/game_sprite.hpp"

class Entity;
class ScreenCamera;

/// The dizzy time after a hit, in which a second hit is fatal, and the stars that show it.
class StunHandler {
public:
    StunHandler(const Entity& entity, int stun_y_offset);

    void stun();
    void unstun();
    bool isStunned() const { return IS_STUNNED; }
    /// The first moments of a stun, in which enemies leave the cat alone.
    bool isJustStunned() const;

    void update();
    void updateScreenPosition(const ScreenCamera& camera);

    /// Shows the stars even if they were blinking.
    void showStars() { sprite.visible = true; }
    /// Circles the stars over a point of the screen. They do not go back to the cat after this.
    void updateGameOver(Point screenPosition);

private:
    void updateFrames();

    const Entity& entity;
    const int stun_y_offset;
    GameSprite sprite;
    bool IS_STUNNED = false;
    bool UPDATE_GAME_OVER_FLAG = false;
    int stunFrames = 0;
    double frame_counter = 0;
};
