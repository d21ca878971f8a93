#pragma once

#include "entities/enemies/enemy.hpp"

/// A monkey that laughs at the cat until it takes fright and runs out of sight.
/// Variant 1 is the thrower, which follows the cat along its path and pitches baseballs at it.
class MonkeyEnemy final : public Enemy {
public:
    MonkeyEnemy(Level& level, const EnemyRecord& record);

    void update() override;
    void reset() override;
    void checkHeroCollisionDetection(Hero& hero) override;
    void bulletImpact(const Bullet& bullet) override;
    bool isTargetable() const override;

private:
    void updateState();
    void laugh();
    void pickOnHero();
    void catchBreath();
    void walk();
    void stare();
    void flee();

    bool isAbout() const;
    bool isStung() const;
    bool isRunnerAlarmed() const;
    bool isThrowerAlarmed() const;

    void laughingAnimation();
    void standingLaughingAnimation();
    void walkingAnimation();
    void surprisedAnimation();
    void runningAnimation();
    void aimingAnimation();
    void tossingAnimation();
    void goneAnimation();
    void hitAnimation() override;

    const bool IS_ATTACKING = ai_index == 1;
    /// It has turned toward the cat, and walks as soon as it would laugh again.
    bool MOVE_ASAP = false;
    int laughFramesLeft = 0;
    /// Frames of laughter until it may aim again.
    int attack_counter = 0;
    bool isBlinking = false;
};
