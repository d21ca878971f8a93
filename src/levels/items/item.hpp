#pragma once

#include "entities/entity.hpp"

namespace ItemState {

inline constexpr State Standing{"IS_STANDING_STATE"};
inline constexpr State Collected{"IS_COLLECTED_STATE"};
/// A prize that hangs over the cat for a moment before it drops.
inline constexpr State Bonus{"IS_BONUS_STATE"};
inline constexpr State Dead{"IS_DEAD_STATE"};

}  // namespace ItemState

/// A pick-up: it drops to the ground, hops there now and then, and rises and pops when the cat touches it.
class Item : public Entity {
public:
    static constexpr int Size = 16;
    static constexpr int NoSlot = -1;
    /// How far above the cat a prize hangs.
    static constexpr double BonusHeight = 32;

    /// Called once, when the placed objects have written into the grid.
    virtual void postInit() {}
    void update() override;
    /// Its frame while the level is frozen.
    virtual void updateFreeze() {}
    void updateScreenPosition(const ScreenCamera& camera) override;
    virtual void checkEntitiesCollision();
    void groundCollision() override;

    /// Takes the item, if it is standing.
    void collected();

    /// Which of the level's collectibles it is, from 0, or `NoSlot`.
    const int index;

protected:
    /// How a taken item gets to where it pops: a crouch, a leap, and a float that slows to a stop.
    struct Rise {
        int crouchFrames = 6;
        double leapSpeed = 8;
        double floatSeconds = 0.5;
    };

    static constexpr Action End{"END_ACTION"};

    /// Puts the sprite behind everything on the world layer. Each kind then enters its own first state.
    Item(Level& level, double x, double y, const SpriteDef& look, int index = NoSlot);

    virtual void standingAnimation();
    virtual void collectedAnimation();
    virtual void deadAnimation() { dead = true; }
    virtual void updateStanding();
    virtual void updateCollected();
    /// The crouch is over.
    virtual void leapAnimation();

    /// One frame of the rise from `originalYPos`. Returns 0 on the way, and from then on counts the frames at the top.
    int rise(const Rise& plan);
    /// The puff that the item leaves, this far below its top.
    void explode(double dy = 5) const;
    bool isInsideSoundScreen() const;
    bool isTouchedByHero() const;

private:
    enum class RisePhase { Crouch, Leap, Float, Top };

    void bonusAnimation();
    void updateBonus();
    void soundHop(int picture);
    void soundImpact() const;
    void leap(double leapSpeed);
    void enter(RisePhase phase);

    /// Taken in an earlier won run.
    const bool got_already;
    bool hasLanded = false;
    /// Items that settle as the level opens do so in silence: this counts down the standing frames until it is heard.
    int quietFramesLeft;
    bool awaitsSecondLanding = false;
    int bonusFrames = 0;

    RisePhase risePhase = RisePhase::Crouch;
    int phaseFrames = 0;
    double floatTime = 0;
};
