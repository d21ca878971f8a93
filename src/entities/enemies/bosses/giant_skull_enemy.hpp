#pragma once

#include "entities/enemies/bosses/boss_enemy.hpp"

class LeverCollision;

/// The boss of the mine: it circles its arena, along the floor and over a gantry, until the gate there shuts on it.
class GiantSkullEnemy : public BossEnemy {
public:
    /// The top left corner of the arena.
    static constexpr Point Arena{1168, 656};
    /// Where the lever and the gate are.
    static constexpr double ArenaMiddle = Arena.x + 112;

    GiantSkullEnemy(Level& level, double x, double y, Direction direction);

    void update() override;
    void hit() override;
    void checkHeroCollisionDetection(Hero& hero) override;
    void groundCollision() override;
    void ceilCollision() override;
    void wallCollision(TileValue) override;
    void noGroundCollision() override;
    void release() override;

    // Its entrance, in order.
    void walkIn();
    void haltAt(double x);
    void readyToJumpAnimation();
    void leapIn();
    void impactAnimation();
    void pose();

private:
    enum class Patrol { Waiting, OnFloor, AfterJump };

    void cutsceneAnimation();
    void standingAnimation();
    void walkingAnimation();
    void turningAnimation();
    void jumpingAnimation();
    void fallingAnimation();
    void hitAnimation() override;

    void updateStanding();
    void updateWalking();
    void updateTurning();
    void updateJumping();
    void updateLanding();
    void pushLever();

    bool isInGate() const;
    /// The way that it crosses the gantry. It walks the floor the other way.
    Direction gantryWay() const { return IS_CLOCKWISE ? RIGHT : LEFT; }

    double gravity;
    Patrol patrol = Patrol::Waiting;
    bool IS_CLOCKWISE = true;
    Handle<LeverCollision> lever;
};
