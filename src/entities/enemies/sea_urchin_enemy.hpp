#pragma once

#include "entities/enemies/enemy.hpp"

/// A ball of spines that never leaves its place. Its position is its centre.
class SeaUrchinEnemy final : public Enemy {
public:
    /// The record's height says that it hangs upside down. Variant 1 pulses in turn with the others.
    SeaUrchinEnemy(Level& level, const EnemyRecord& record);

    void update() override;
    bool isInsideInnerScreen() const override { return isWithinView(0); }

private:
    void hitAnimation() override;
};
