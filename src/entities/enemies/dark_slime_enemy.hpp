#pragma once

#include "entities/enemies/enemy.hpp"

/// Shows itself at the two ends of its path, and slips between them as a harmless puddle.
class DarkSlimeEnemy final : public Enemy {
public:
    DarkSlimeEnemy(Level& level, const EnemyRecord& record);

    void update() override;
    void reset() override;

    void checkHeroCollisionDetection(Hero& hero) override;
    void bulletImpact(const Bullet& bullet) override;
    bool isTargetable() const override { return !isKnockedOut() && Enemy::isTargetable(); }

private:
    void updateWalking();
    bool isKnockedOut() const { return isIn(EnemyState::Hit, EnemyState::Dead); }

    void standingAnimation();
    void emergeAnimation();
    void hitAnimation() override;
};
