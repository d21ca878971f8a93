#pragma once

#include "sprites/game_sprite.hpp"
#include "sprites/npcs/marker_sprites.hpp"

/// The marker over a character who has a task for the player.
class QuestBalloon : public GameSprite {
public:
    explicit QuestBalloon(QuestPicture picture);

    /// Neither starts over while it is under way.
    void fade();
    void appear();
    void update();

private:
    void restartFrom(double opacity);

    bool isFading = false;
    bool isAppearing = false;
    int framesInStep = 0;
};
