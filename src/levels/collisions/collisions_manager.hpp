#pragma once

#include "base/slot_list.hpp"
#include "levels/collisions/collision.hpp"

/// Builds the level's placed objects from its layout, and runs them before and after the cat moves.
class CollisionsManager {
public:
    explicit CollisionsManager(Level& level);

    void postInit();
    void update();
    /// The objects' turn after the cat's.
    void postUpdate();
    void updateScreenPositions(const ScreenCamera& camera);

    /// The cat has left a platform: gives every platform one more chance to catch it, at most once a frame.
    void checkHeroPlatformsCollision();

    /// Where the cat walks in from: the last exit door, or without one the level's left margin.
    int getExitCollisionXPos() const;
    // TODO(objects): openGate, closeGate, lockLevers, setLavaOnTop

    /// In layout order, followed by what scripts have added.
    SlotList<Collision> collisions;

private:
    /// Objects leave the cat alone while it walks in past the exit door and strikes its pose.
    enum class HeroPhase { WalkingIn, Posing, InPlay };

    void followHeroPhase();

    Level& level;
    HeroPhase heroPhase = HeroPhase::WalkingIn;
    bool havePlatformsRechecked = false;
};
