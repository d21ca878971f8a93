#pragma once

#include "entities/enemies/enemy.hpp"

/// A rooted plant that spits fire to both sides, and ducks out of harm's way when the cat comes close.
class FirePlantEnemy final : public Enemy {
public:
    FirePlantEnemy(Level& level, const EnemyRecord& record);

    void update() override;
    void reset() override;
    void checkHeroCollisionDetection(Hero& hero) override;
    void bulletImpact(const Bullet& bullet) override;
    bool isTargetable() const override;

private:
    void stand();
    void stayHidden();
    /// Does the deed once, when the clip reaches a picture counted from 1, and ends the state with the clip.
    void actOnPicture(int picture, void (FirePlantEnemy::*deed)());
    bool isExposed() const;
    bool isHeroClose() const;

    void shootBullets();
    void dirtParticles();
    void rustle();

    void shootingAnimation();
    void hidingAnimation();
    void unhidingAnimation();
    void hitAnimation() override;

    /// The deed of the current state is done.
    bool shootFlag = false;
};
