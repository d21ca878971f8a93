#pragma once

#include <initializer_list>

#include "entities/blink.hpp"
#include "entities/enemies/enemy_states.hpp"
#include "entities/entity.hpp"
#include "levels/script_types.hpp"

class Bullet;
class Hero;

/// A creature that hurts the cat by touch, and is knocked out by that touch or by a helper's shots.
///
/// A kind's constructor sets its size and boxes, wears its sprite, writes its rules, calls `knockOutFrom` and enters
/// its first state. Its `update` calls this one first. `YellowSlimeEnemy` is a short example.
class Enemy : public Entity {
public:
    /// Also reads the paths and the variant that the layout draws around the position.
    Enemy(Level& level, double x, double y, Direction direction, int aiIndex = 0);
    /// For the usual record, whose width is the facing.
    Enemy(Level& level, const EnemyRecord& record);

    /// Runs the blink of a shot that was survived.
    void update() override;

    /// There is no stomping: a touch from any side knocks the enemy out and hurts the cat.
    virtual void checkHeroCollisionDetection(Hero& hero);
    /// Knocks the enemy out, if its state allows it.
    virtual void hit();
    /// A helper's shot has met the enemy.
    virtual void bulletImpact(const Bullet& bullet);
    /// The cat has head-pounded a wall somewhere.
    virtual void shake() {}

    /// Whether a helper may aim at it.
    virtual bool isTargetable() const { return !dead && isInsideInnerScreen(); }
    /// Whether its own big snowballs can come back and hit it.
    virtual bool isHurtBySnowballs() const { return false; }

    /// Puts it back where it started, in sight and with an energy of 1. A kind enters its first state itself.
    virtual void reset();

    double energy = 1;

protected:
    /// Lets a hit lead from each of these states to `EnemyState::Hit`, and from there to its end. Entering it stops
    /// the enemy, restarts the knock-out blink and then calls `hitAnimation`.
    void knockOutFrom(std::initializer_list<State> states);
    /// Whether a shot that takes the last of its energy knocks it out.
    virtual bool canBeShotDown() const { return true; }
    virtual void playHurtSound() const;
    /// Shows the enemy knocked out.
    virtual void hitAnimation() {}
    /// One frame of `EnemyState::Hit`, which ends after 53. Returns whether the blink flipped in this frame.
    bool updateKnockOut() { return updateKnockOut(sprite->visible); }
    /// The same, for a kind that flips something other than its sprite's visibility.
    bool updateKnockOut(bool& shown);

    /// Binds a state's entry to a member function of the kind.
    template <class Kind>
    void onEnter(State state, void (Kind::*entry)()) {
        stateMachine.setFunctionToState(state, [this, entry] { (static_cast<Kind*>(this)->*entry)(); });
    }
    /// Binds the commonest entry: it plays a clip and restarts `stateFrames`.
    void playOnEnter(State state, ClipNumber clip);

    /// Counts a frame in `stateFrames`, and performs the action once there have been this many.
    void performAfter(int frames, Action action = EnemyAction::End);
    /// Performs the action once the clip shown has played to its end.
    void performAfterClip(Action action = EnemyAction::End);
    /// The usual turning state: once its clip has played, faces the other way and ends.
    void turnAfterClip();
    /// The end of a walker's frame: it falls, slows, moves and meets the grid.
    void moveOnFoot(double gravity, double friction);

    /// Whether a touch counts now: the enemy is in the fight, and the cat has not only just been hit.
    bool canTouch(const Hero& hero) const;
    /// Hurts the cat from the enemy's centre.
    void hurtHero(Hero& hero);
    /// Starts the short blink of a shot that was survived.
    void startShotBlink();

    bool hasHorizontalPath() const { return path_end_x != path_start_x; }
    /// Whether the enemy's front has reached the end of the horizontal path that it faces.
    bool isAtPathEnd() const;
    /// Puts an enemy that has gone past that end back on it, and returns whether its walk is over.
    /// Without a path it is over where the enemy stands.
    bool stopAtPathEnd();
    /// The cell just in front of the enemy's middle, or one some rows below that.
    TileValue tileAhead(int rowsBelow = 0) const;

    /// How far the cat's centre is in front of the enemy's, sideways; below 0 when it is behind.
    double heroAhead() const;
    /// The sideways velocity of a throw at the cat: always the way the enemy faces, and the slower the steeper the aim.
    double throwVelocity(double topSpeed) const;

    /// The edges of the path boxes that the enemy was placed on; 0 where there is none.
    double path_start_x = 0;
    double path_end_x = 0;
    double path_start_y = 0;
    double path_end_y = 0;
    /// The kind's variant. A variant box in the layout makes it 1.
    int ai_index;
    const Direction ORIGINAL_DIRECTION;

    /// Frames counted by the current state. A hit restarts it, even one that the state ignores.
    int stateFrames = 0;
    /// For bobbing and swaying; it starts anywhere, so that neighbours do not move in step.
    double swayPhase;
    /// The blink of a survived shot is running.
    bool BULLET_HIT_FLAG = false;

private:
    void fetchScripts();
    void stopShotBlink();

    static constexpr Blink HitBlink{5, 3};
    Blink shotBlink = HitBlink;
    Blink knockOutBlink = HitBlink;
};
