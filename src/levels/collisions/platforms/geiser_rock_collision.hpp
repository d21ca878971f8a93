#pragma once

#include "display/image.hpp"
#include "entities/glide.hpp"
#include "entities/particles/particle_launch.hpp"
#include "game_utils/state_machine.hpp"
#include "levels/collisions/platforms/platform_collision.hpp"
#include "sprites/game_sprite.hpp"

/// A rock that a jet of lava lifts, holds up for a while and drops. The rock carries the cat; the jet burns it.
class GeiserRockCollision : public PlatformCollision {
public:
    GeiserRockCollision(Level& level, double x, double y, int heightInTiles);

    void update() override;
    void checkEntitiesCollision() override;
    void updateScreenPosition(const ScreenCamera& camera) override;
    void reset() override;
    State phase() const override { return stateMachine.currentState(); }

private:
    void buildStateMachine();
    void updateState();
    void shake();
    void rise();
    void hop();
    void bob();
    void fall();
    void updateJet();
    void blowBubble();

    /// The rock's y on top of the whole jet.
    double topY() const { return originalYPos - GEISER_HEIGHT; }
    bool isColumnNearView() const;

    const double GEISER_HEIGHT;
    StateMachine stateMachine;
    int stateFrames = 0;
    Glide ascent;
    double yVel = 0;
    /// The hop at the end of the rise is over.
    bool hasSettled = false;

    GameSprite geiserHeadSprite;
    Image geiserBodyImage;
    double geiserHeadYPos;
    /// How far the jet has sunk away from under the rock.
    double geiserYShift = 0;
    ParticleTarget bubbleCeiling;
    int bubbleFrames = 0;
};
