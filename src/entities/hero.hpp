#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "entities/cats.hpp"
#include "entities/entity.hpp"
#include "entities/golden_glow.hpp"
#include "entities/grip.hpp"
#include "entities/hero_states.hpp"
#include "entities/stun_handler.hpp"
#include "sprites/cats/cat_sprites.hpp"

class GameOverFall;
namespace HeroTuning {
struct Gait;
}

/// The player's cat. Two buttons drive it: hold to walk and climb, tap twice to run, run off an edge to jump.
///
/// hero_rules.cpp says which state follows which and hero_entries.cpp what each sets up; hero_frame.cpp is the part of
/// a frame that all states share and hero_steps.cpp what each adds; hero_contacts.cpp reacts to tiles, mud and water.
class Hero : public Entity {
public:
    static constexpr int Size = 16;

    Hero(const CatTraits& traits, Level& level, double x, double y, Direction direction);
    ~Hero() override;

    Cat cat() const { return traits.cat; }
    bool isDead() const { return isIn(HeroState::GameOver); }
    bool hasFinished() const { return isIn(HeroState::LevelComplete); }
    bool isOutOfPlay() const { return isDead() || hasFinished(); }

    void update() override;
    /// The cat's frame while the level is frozen: only a dead cat has anything to do.
    void updateFreeze();
    void updateScreenPosition(const ScreenCamera& camera) override;

    /// The moment a side becomes held.
    void leftPressed() { pressed(LEFT); }
    void rightPressed() { pressed(RIGHT); }

    /// Forces a state. Nothing brings back a cat that is dead or has finished.
    void setState(State state);
    /// Keeps the cat from harm until its start pose has ended.
    void beginWalkIn() { walkingIn = true; }
    /// Stands this cat where the one that leaves play stood.
    void takeOverFrom(Hero& old);

    /// A hit from a point of the level: it stuns the cat, or kills a stunned one. Hazards have no source.
    void hurt(double x, double y, const Entity* source = nullptr);
    void gameOver();
    /// The goal spot calls this for as long as the cat touches it. It counts once the cat is on the ground.
    void levelComplete(int spotCentreX, bool secretExit);
    void setGoldenCat() { goldenGlow.emplace(); }
    bool isGold() const { return goldenGlow.has_value(); }

    void groundCollision() override;
    void noGroundCollision() override;
    void ceilCollision() override;
    void wallCollision(TileValue value) override;

    /// A platform calls this in every frame in which it carries the cat, and clears `IS_ON_PLATFORM` when it leaves.
    void setOnPlatform();
    void setOnMud(double mudSurfaceY);
    void setOutsideMud() { IS_IN_MUD = false; }
    void setInsideWater() override;
    void setOutsideWater() override;
    void setInsideAir(Trackable& updraft);
    void setOutsideAir();

    bool IS_ON_PLATFORM = false;
    bool IS_IN_MUD = false;
    /// Inside an updraft: `airCollision`.
    bool IS_IN_AIR = false;
    Handle<Trackable> airCollision;
    /// A jump or a hop holds its side down by itself, and the other side cannot take over.
    std::optional<Direction> LOCK_SPEED;
    /// The share of the level's gravity that the cat feels.
    double gravity_friction = 1;
    StunHandler stunHandler;

protected:
    bool isHeld(Direction side) const;
    virtual void applyGravity();
    /// Another cat takes its place.
    virtual void leavePlay();
    virtual void levelCompleteAnimation();
    /// Slows the cat until the turn clip has played, then faces it the other way.
    void updateTurning();

private:
    enum class Pose { Ground, Air, Wall };

    struct Drive {
        Direction side;
        std::int64_t milliseconds;
    };

    // hero_rules.cpp
    void buildStateMachine();

    // hero_entries.cpp
    void levelStartAnimation();
    void standingAnimation();
    void walkingAnimation();
    void runningAnimation();
    void brakingAnimation();
    void turningAnimation();
    void jumpingAnimation();
    void fallingRunningAnimation();
    void fallingAnimation();
    void climbingAnimation();
    void driftingAnimation();
    void slidingAnimation();
    void hoppingAnimation();
    void wallJumpingAnimation();
    void headPoundAnimation();
    void stunAnimation();
    void floatingAnimation();
    void jumpingWaterAnimation();
    void standingWaterAnimation();
    void gameOverAnimation();
    void show(HeroClip clip, Pose newPose);
    void adopt(const HeroTuning::Gait& gait);
    void takeToTheAir();

    // hero_frame.cpp
    void updateTimers();
    std::optional<Direction> drivingSide() const;
    void drive(Direction side);
    void pushForward();
    void turnBack();
    void wadeThroughMud();
    void takeGrip();
    void coast();
    void loosenLock();
    void updateInWater();
    void applyFriction();
    void limitSpeed();
    void updateAABB();
    bool isOnSlipperyGround() const { return IS_ON_ICE || IS_IN_MUD; }
    bool isInFlight() const;
    bool isAnySideHeld() const { return isHeld(LEFT) || isHeld(RIGHT); }
    bool isHeldByPlayer(Direction side) const;

    // hero_steps.cpp
    void updateState();
    void updateWalking();
    void updateRunning();
    void updateBraking();
    void updateRising();
    void updateFallingRunning();
    void updateClimbing();
    void updateDrifting();
    void updateSliding();
    void updateKnockBack();
    void updateKnockBackInWater();
    void updateStartPose();
    void updateVictory();
    void advanceLegs(double step, int pictures);
    bool isTimeToHop(bool rightAfterClimb = false) const;
    bool isSmokeDue(int wait);

    // hero_contacts.cpp
    void pressed(Direction side);
    void swim(Direction side);
    void meetWall(TileValue value);

    // hero.cpp
    bool shrugsOff(std::uint64_t source) const;
    void timePenalty();

    const CatTraits& traits;
    Pose pose = Pose::Ground;
    Grip grip;
    /// Frames counted by the current state, from its entry.
    int stateFrames = 0;
    /// Counts up to the next puff of smoke; a random head start below 0 spreads the puffs.
    double smokeCounter = 0;
    /// The picture of the walk, run or climb clip, from 0: the legs keep the cat's pace, not the clock's.
    double frame_counter = 0;
    double frame_speed = 0;

    /// The last frame in which a side drove the cat, for telling a double tap.
    std::optional<Drive> lastDrive;
    /// Frames left in which a double tap can still start a run.
    int same_key_counter = 0;
    /// Rises while the cat walks and falls while it does not.
    int walking_counter = 0;
    /// The row from which the current climb is measured.
    int climb_y_t = 0;

    int timeInsideWater = 0;
    int timeOutsideWater = 0;
    int framesToNextBreath = 0;

    bool walkingIn = false;
    Point lastHitPoint;
    std::int64_t lastStun;
    /// The serial of the last entity that hurt the cat, or 0 for a hazard.
    std::uint64_t lastEnemyHurt = 0;

    /// The middle of the goal, which the cat steps onto before the level is won.
    int checkered_spot_center_x = 0;
    bool onSpotCentre = false;
    std::optional<GoldenGlow> goldenGlow;
    std::unique_ptr<GameOverFall> gameOverFall;
};
