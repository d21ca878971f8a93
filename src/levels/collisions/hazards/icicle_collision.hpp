#pragma once

#include "game_utils/state_machine.hpp"
#include "levels/collisions/collision.hpp"

enum class IcicleKind { Ice, Rock };

/// A spike on a ceiling that shakes loose when the cat comes near below. Its respawn group grows it back.
class IcicleCollision : public Collision {
public:
    IcicleCollision(Level& level, double x, double y, IcicleKind kind);

    void update() override;
    void checkEntitiesCollision() override;
    void reset() override;

private:
    bool isHeroComing() const;
    void glint();
    void shake();
    void fall();
    void shatter();

    const IcicleKind kind;
    StateMachine stateMachine;
    int shakeFrames = 0;
};
