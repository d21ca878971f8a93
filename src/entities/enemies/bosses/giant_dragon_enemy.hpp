#pragma once

#include <memory>

#include "entities/enemies/bosses/boss_enemy.hpp"

/// The boss of the snowfield: it hovers at the right end of a closed arena and throws big snowballs at the cat. Only
/// one of its own snowballs, come back at it after bouncing round the arena, or a helper's shots can beat it.
class GiantDragonEnemy : public BossEnemy {
public:
    /// The top left corner of the arena, which is 224 wide.
    static constexpr Point Arena{2400, 48};
    /// Where it waits, out of sight, until the cat comes.
    static constexpr Point Lair{2720, 108};
    /// Where it hovers through the fight.
    static constexpr double HoverX = 2572;

    static constexpr State Posing{"IS_CUTSCENE_STATE"};
    static constexpr State Flying{"IS_WALKING_STATE"};
    static constexpr State Waiting{"IS_WAITING_STATE"};
    static constexpr State Aiming{"IS_AIMING_STATE"};
    static constexpr State Tossing{"IS_TOSSING_STATE"};

    /// Frames of hovering between two throws, and of aiming before one.
    static constexpr int HoverFrames = 150;
    static constexpr int AimFrames = 60;

    GiantDragonEnemy(Level& level, double x, double y, Direction direction);
    ~GiantDragonEnemy() override;

    void update() override;
    void checkHeroCollisionDetection(Hero& hero) override;
    void updateScreenPosition(const ScreenCamera& camera) override;
    bool isHurtBySnowballs() const override { return true; }
    void release() override;

    // Its entrance, in order.
    void flyIn();
    void haltAt(double x);

    /// The offset at which it is drawn: a bob that dies away once the fight begins.
    double drawnShift() const { return yShift; }

private:
    void hover();
    void throwSnowball();
    void updateTossing();

    void poseAnimation();
    void standingAnimation();
    void aimingAnimation();
    void tossingAnimation();
    void hitAnimation() override;

    /// The far wing is drawn behind the body and the near one in front.
    std::unique_ptr<GameSprite> farWing;
    std::unique_ptr<GameSprite> nearWing;

    double yShift = 0;
    bool IS_GOING_UP = true;
    /// Hovering frames since the last throw. The first throw comes soon after the release.
    int attack_counter = HoverFrames - 30;
    bool shootFlag = true;
};
