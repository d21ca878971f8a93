#pragma once

#include "entities/entity.hpp"

namespace HelperState {

inline constexpr State Egg{"IS_EGG_STATE"};
inline constexpr State TargetingHero{"IS_TARGETING_HERO_STATE"};
inline constexpr State Turning{"IS_TURNING_STATE"};
inline constexpr State FlyingAway{"IS_FLYING_AWAY_STATE"};

}  // namespace HelperState

/// A flying companion: it hatches from an egg, follows the cat through any wall, and breaks off to do its kind's job.
/// Its position is the centre of its picture.
class Helper : public Entity {
public:
    /// The bob, the state's work, `act`, the move and `afterMove`, in that order.
    void update() final;
    /// Where scenery or darkness would hide the helper, a faint copy shows in front of everything.
    void updateScreenPosition(const ScreenCamera& camera) override;

    /// Helpers are built out of sight.
    void setVisible() { sprite->visible = true; }
    virtual void setInvisible() { sprite->visible = topSprite.visible = false; }

    /// Where a helper likes to be: a tile behind the cat, and a tile above it.
    Point followPoint() const;

protected:
    /// What the surface of the water or the lava does to it.
    enum class SeaRule {
        /// Holds it up.
        Skim,
        /// Holds it up and stops its fall.
        Rest,
        /// Keeps it on the cat's side.
        Dive,
    };

    /// How far a kind goes for its job.
    struct Reach {
        /// Further from the cat than this, it starts nothing.
        double leash = 0;
        /// A target must be this close to the helper, and this close to the cat.
        double ACTION_RADIUS = 0;
        double heroRadius = 0;
    };

    static constexpr Action End{"END_ACTION"};

    /// It starts where the cat does, hatched.
    Helper(Level& level, const SpriteDef& look, SeaRule seaRule, Reach reach);

    /// Looks for a job while following the cat. Returns whether it has set off on one.
    virtual bool startJob() { return false; }
    /// The work of the kind's own states.
    virtual void updateJob() {}
    /// What it does in every state, even as an egg.
    virtual void act() {}
    virtual void afterMove() {}
    /// It has passed through the water's surface.
    virtual void splash();

    void playOnEnter(State state, ClipNumber clip);
    /// One frame's pull toward a point. It fades as the point comes near, but not below `leastPull`.
    void steerToward(Point goal, double leastPull = 0);
    static double getAngle(Point offset);
    /// The position as it is drawn, with the bob.
    Point bobbingPosition() const { return {xPos, yPos + offset_y}; }

    bool isDistantFromHero() const;
    /// A target's distance is taken from `spot` for the helper, and from its middle for the cat.
    bool isInReach(Point spot, Point middle) const;
    /// Whether something at this height is under a surface that the helper cannot pass.
    bool isOutOfDepth(double y) const;

    /// Makes `copy` a faint double of `original`, shown only while the helper is hidden.
    void showThroughScenery(const GameSprite& original, GameSprite& copy) const;

    /// The frames counted by the egg, and afterwards by whatever the kind waits for.
    int stateFrames = 0;
    /// On its way back from a job it faces the way it flies, and not the way the cat does.
    bool ADAPT_DIRECTION = false;
    /// The way it is clearly flying, or else the way it faces.
    Direction flightDirection() const;

private:
    void updateState();
    void updateEgg();
    void updateFollowing();
    void updateTurning();
    void followHero();
    void flyAway();
    /// Steers for a point unless it is there already, which it returns.
    bool settleAt(Point goal);
    void move();
    void keepToSeaRule();
    bool isHidden() const;

    const SeaRule seaRule;
    const Reach reach;
    GameSprite topSprite;
    double float_y = 0;
    double offset_y = 0;
};
