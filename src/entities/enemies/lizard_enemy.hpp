#pragma once

#include "entities/enemies/enemy.hpp"

/// Paces its path and, whenever it stands, spits at a cat in front of it: snowballs in the snow, fireballs in the ash.
class LizardEnemy final : public Enemy {
public:
    /// What tells the two apart.
    struct Kind;

    LizardEnemy(Level& level, const EnemyRecord& record);

    void update() override;
    void reset() override;

private:
    void updateState();
    void stand();
    void watchHero();
    void turnAndWalk();
    void walk();
    bool isSentry() const;
    bool isHeroInRange() const;

    void standingAnimation();
    void aimingAnimation();
    void tossingAnimation();
    void hitAnimation() override;

    const Kind& kind;
    /// It walks as soon as it stands again.
    bool MOVE_ASAP = false;
    /// It has spat at the cat, and stays to spit again.
    bool HAS_SEEN_HERO = false;
    /// Frames of standing until it may aim again.
    int attack_counter = 0;
};
