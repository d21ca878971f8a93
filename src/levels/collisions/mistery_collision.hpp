#pragma once

#include "levels/collisions/collision.hpp"

/// An unseen mark on one of a level's secrets. The ghost hints at it until the secret has been found.
class MisteryCollision : public Collision {
public:
    MisteryCollision(Level& level, double x, double y, double size, int index);

    /// Whether the secret has been found. A visit to a secret place counts only if this is asked while the cat is
    /// there.
    bool isConditionReached();

    /// How near the position the ghost senses it.
    const double RADIUS;
    /// Which of the game's secrets it marks.
    const int index;

private:
    int getBricksAmount(const Rect& area) const;

    bool conditionReached = false;
};
