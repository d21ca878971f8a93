#pragma once

#include <memory>

#include "entities/enemies/bosses/boss_enemy.hpp"

/// The boss of the volcano: it flies after the cat along the crater's rim, tossing fireballs ahead of it, and gives up
/// at the rim's end. It flies freely, through any tile. Its position is the top left of its 32 x 32 box.
class GiantFireDragonEnemy : public BossEnemy {
public:
    static constexpr State Cutscene{"IS_CUTSCENE_STATE"};
    static constexpr State Flying{"IS_WALKING_STATE"};
    static constexpr State Waiting{"IS_WAITING_STATE"};
    static constexpr State Chasing{"IS_CHASING_STATE"};
    static constexpr State Blowing{"IS_BLOWING_STATE"};
    static constexpr State Tossing{"IS_ATTACKING_STATE"};
    static constexpr State Escaping{"IS_ESCAPING_STATE"};

    static constexpr Action FlyIn{"WALK_ACTION"};
    static constexpr Action Chase{"CHASE_ACTION"};

    /// Where it gives up the chase.
    static constexpr double GivingUpX = 2352;
    /// It never flies lower than this, until it escapes.
    static constexpr double LowestY = 128;

    /// It hovers out of sight until `FlyIn`, and waits when it has arrived until `Chase`.
    GiantFireDragonEnemy(Level& level, double x, double y, Direction direction);

    void update() override;
    void updateScreenPosition(const ScreenCamera& camera) override;
    void checkHeroCollisionDetection(Hero& hero) override;
    /// Helpers aim only at a dragon on the chase.
    bool isTargetable() const override { return isIn(Chasing, Blowing, Tossing) && Enemy::isTargetable(); }

private:
    void updateState();
    void flyIn();
    void chase();
    void blow();
    void toss();
    void escape();
    void blinkOut();
    /// Steers towards a point above and behind the cat.
    void chaseRoutine();
    void giveUpAt();
    void move();

    void chasingAnimation();
    void blowingAnimation();
    void tossingAnimation();
    void escapingAnimation();
    void hitAnimation() override;

    std::unique_ptr<GameSprite> dxWing;
    std::unique_ptr<GameSprite> sxWing;

    double yShift = 0;
    double tween_tick = 0;
    int attack_counter1 = 0;
    /// Frames of chase since the fly-in; the first chase starts steering late.
    int chaseFrames = 0;
    int blowFrames = 0;
    int escapeFrames = 0;
    bool first_time = true;
};
