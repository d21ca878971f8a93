#pragma once

#include "entities/enemies/enemy.hpp"
#include "entities/enemies/snore.hpp"

/// A prickly ball of fluff with a leaf on top. It sleeps on the ground, or rides its leaf up and down a vertical path.
class SmallPollenEnemy final : public Enemy {
public:
    /// Variant 1 is the floater.
    SmallPollenEnemy(Level& level, const EnemyRecord& record);

    void update() override;
    void updateScreenPosition(const ScreenCamera& camera) override;
    void reset() override;

    double getMidXPos() const override { return xPos; }

private:
    void enterFirstState();
    void updateState();
    void updateSleep();
    void updateFloat();
    void whirlLeaf();
    void pollenParticle();
    Point leafShift() const;

    void sleepingAnimation();
    void floatAnimation();
    void hitAnimation() override;

    GameSprite leafSprite;
    Snore snore;
    bool go_up = false;
    /// The leaf's picture, from 0, and how far it turns in a frame.
    double leaf_frame = 0;
    double leaf_speed = 0;
    /// The leaf blows a puff of air whenever this rises above 0.
    double puffCharge = 0;
};
