#pragma once

#include "entities/helpers/attacker_helper.hpp"

/// A coconut under a spinning leaf. It hovers near an enemy and drops two seeds, which bounce off to either side.
class SeedHelper final : public AttackerHelper {
public:
    explicit SeedHelper(Level& level);

    void updateScreenPosition(const ScreenCamera& camera) override;
    void setInvisible() override;

private:
    bool canBeAttacked(const Enemy& enemy) const override;
    void planApproach() override;
    Point attackPoint(const Enemy& enemy) const override;
    bool isLinedUp(const Enemy& enemy) const override;
    void shoot() override;
    void afterMove() override;

    GameSprite leafSprite;
    GameSprite topLeafSprite;
    /// The leaf's picture, from 0.
    double leaf_frame = 0;
    /// How far to the right of the enemy the next drop is made.
    double target_x_shift = 0;
};
