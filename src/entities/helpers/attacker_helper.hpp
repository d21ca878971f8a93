#pragma once

#include "entities/helpers/helper.hpp"

class Enemy;

/// A helper that picks an enemy near the cat, flies into position, shoots, cools down and goes at it again.
class AttackerHelper : public Helper {
protected:
    static constexpr State TargetingEnemy{"IS_TARGETING_ENEMY_STATE"};
    static constexpr State Attacking{"IS_ATTACKING_STATE"};
    static constexpr State PostAttacking{"IS_POST_ATTACKING_STATE"};

    AttackerHelper(Level& level, const SpriteDef& look, SeaRule seaRule);

    /// The kind's own test of an enemy that is in reach.
    virtual bool canBeAttacked(const Enemy& enemy) const = 0;
    /// Called each time it sets off toward its target.
    virtual void planApproach() {}
    virtual Point attackPoint(const Enemy& enemy) const = 0;
    /// Whether it may attack from where it is, provided that is not inside scenery.
    virtual bool isLinedUp(const Enemy& enemy) const = 0;
    virtual bool givesUpOn(const Enemy&) const { return isDistantFromHero(); }
    /// A frame of the attack clip, or of the cool-down, in which it still has its target.
    virtual void keepAfter(const Enemy&) {}
    /// The attack clip has ended. The target may have been lost during it.
    virtual void shoot() = 0;
    virtual int coolDownFrames() const;

    // For the kinds that attack from above.
    /// Whether the enemy is in the open, with this much of the view above its middle.
    bool hasRoomAbove(const Enemy& enemy, double headroom) const;
    /// Whether the helper is well above the enemy, and within `tolerance` of a spot `shift` to the right of it.
    bool isOver(const Enemy& enemy, double shift, double tolerance) const;
    /// The underside of the helper, which shots drop from.
    Point muzzle() const;
    void electroParticles() const;

    Handle<Enemy> target;

private:
    bool startJob() final;
    void updateJob() final;
    void act() final;

    void updateTargeting();
    void updateAttacking();
    void updatePostAttacking();
};
