#pragma once

#include "entities/enemies/sea_fish_enemy.hpp"

/// A swimmer that dips and then leaps at a cat above it: the jumping fish of the sea, and the flame of the lava.
class JumperEnemy final : public SeaFishEnemy {
public:
    /// What tells the two apart.
    struct Kind;

    JumperEnemy(Level& level, const EnemyRecord& record);

    bool isInsideInnerScreen() const override;
    void reset() override;

private:
    JumperEnemy(Level& level, const EnemyRecord& record, const Kind& kind);

    void updateState() override;
    bool isHeroInReach() const;
    void dive();
    void leap();
    void resurface();
    void splash();

    void divingAnimation();
    void jumpAnimation();
    void subDivingAnimation();

    const Kind& kind;
    /// Half the length of the leap, and its middle.
    const double jump_radius;
    double jump_anchor_x = 0;
    /// Seconds into the leap.
    double ease_tick = 0;
    /// After a leap it has come up past its swimming line, and is settling back onto it.
    bool isSettling = false;
};
