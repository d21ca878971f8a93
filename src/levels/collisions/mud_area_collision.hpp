#pragma once

#include "levels/collisions/collision.hpp"

/// A bubbling pool of mud in which the cat sinks and wades. It has no floor of its own.
class MudAreaCollision : public Collision {
public:
    MudAreaCollision(Level& level, const Rect& area);

    void update() override;
    void checkEntitiesCollision() override;
    void deactivate() override;

private:
    void blowBubble();
    void releaseHero();

    /// This pool, and not one beside it, has put the cat in the mud.
    bool holdsHero = false;
    int bubbleCounter;
    /// Bubbles rise on the borders between the pool's tiles, counted from 0.
    int lastBubbleSpot = 0;
};
