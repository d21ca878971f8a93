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

    /// A lever of that id has been turned on, or off.
    void openGate(int id);
    void closeGate(int id);
    /// A gate of that id has opened: its timed levers stay as they are.
    void lockLevers(int id);
    /// Moves the lava back in front of what has splashed into it.
    void setLavaOnTop();

    /// The frames that the objects have had, for those that keep time together.
    int framesRun() const { return frames; }

    /// In layout order, followed by what scripts have added.
    SlotList<Collision> collisions;

private:
    /// Objects leave the cat alone while it walks in past the exit door and strikes its pose.
    enum class HeroPhase { WalkingIn, Posing, InPlay };

    void followHeroPhase();

    Level& level;
    HeroPhase heroPhase = HeroPhase::WalkingIn;
    bool havePlatformsRechecked = false;
    int frames = 0;
};
