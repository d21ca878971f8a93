#pragma once

#include "game_utils/state_machine.hpp"
#include "levels/collisions/collision.hpp"
#include "sprites/game_sprite.hpp"

enum class GateKind { Plain, Big };

/// A wall of two halves that slide apart while enough levers of its id are on.
class GateCollision : public Collision {
public:
    GateCollision(Level& level, double x, double y, GateKind kind, int id, int amount);

    void update() override;
    void updateScreenPosition(const ScreenCamera& camera) override;

    /// One lever more is on.
    void openDoor();
    /// One lever fewer is on.
    void closeDoor();

    /// All the way open, and not sliding.
    bool isOpen() const;

    const GateKind kind;
    const int ID;

private:
    /// Slides the way that the levers say, if it is at rest on the other side.
    void followLevers();
    void slide(int way);
    void puffDust();

    const int amount;
    int current_amount = 0;
    /// How far each half is from the middle.
    double gate_diff_y = 0;
    GameSprite topGateSprite;
    GameSprite bottomGateSprite;
    StateMachine stateMachine;
};
