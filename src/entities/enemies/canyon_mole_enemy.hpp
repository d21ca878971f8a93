#pragma once

#include "entities/enemies/enemy.hpp"

/// Keeps watch from a hole in a floor, a ceiling or a wall, and ducks into it at the sight of the cat.
/// Knocked out, it leaves the empty hole behind until its group resets it.
class CanyonMoleEnemy final : public Enemy {
public:
    /// The record's height is the side.
    CanyonMoleEnemy(Level& level, const EnemyRecord& record);

    void update() override;
    void updateScreenPosition(const ScreenCamera& camera) override;
    void reset() override;

    void checkHeroCollisionDetection(Hero& hero) override;
    void bulletImpact(const Bullet& bullet) override;
    bool isTargetable() const override { return !isUnderground() && Enemy::isTargetable(); }
    bool isInsideInnerScreen() const override;
    double getMidXPos() const override { return SIDE == Side::RightWall ? xPos : centre().x; }

private:
    /// The surface that the hole is in.
    enum class Side { Floor, Ceiling, RightWall, LeftWall };

    void updateStanding();
    void updatePeeking();
    void updateHit();
    bool isUnderground() const;
    bool seesHero() const;
    /// Which way a mole in a wall looks along it: -1 for up, 1 for down.
    int gazeAlongWall() const;
    void glint() const;

    void scaredAnimation();
    void hidingAnimation();
    void peekingAnimation();
    void hitAnimation() override;

    const Side SIDE;
    int glances = 0;
    /// Its knock-out flickers between the mole and the hole, which never leaves the screen.
    bool showsMole = true;
};
