#pragma once

#include "entities/enemies/bosses/boss_enemy.hpp"
#include "entities/glide.hpp"

/// The boss of the seaside: it chases the swimming cat along a passage, and gives up at its end.
/// Its position is the middle of its body.
class GiantFishEnemy : public BossEnemy {
public:
    /// A passer-by only swims through the background once, as a warning.
    enum class Role { Boss, PasserBy };

    /// It has made its entrance, and waits to be released.
    static constexpr State Waiting{"IS_WAITING_STATE"};
    static constexpr State Chasing{"IS_CHASING_STATE"};
    static constexpr State Gone{"IS_GONE_STATE"};

    /// It starts asleep, facing right. `EnemyAction::End` wakes a boss.
    GiantFishEnemy(Level& level, double x, double y, Role role);

    /// Sets a passer-by going.
    void passBy();

    void release() override;
    void update() override;
    void updateScreenPosition(const ScreenCamera& camera) override;
    void checkHeroCollisionDetection(Hero& hero) override;
    bool isTargetable() const override { return isIn(Chasing); }

private:
    void initSprites();

    void updateState();
    void enter();
    void chase();
    void chaseHero();
    void updateChaseRoar();
    void rage();
    void makeLastPush();
    void swimPast();
    void blinkOut();
    void bob();

    void roar();
    void roarBubbles();
    void shutMouth();
    bool isRoarOver() const;
    void rumble(double power) const;

    void enteringAnimation();
    void lastPushAnimation();
    void hitAnimation() override;

    const Role role;
    Glide glide;

    double float_sin = 0;
    double float_y_offset = 0;
    double antenna_frame = 0;
    bool isRoaring = false;
    /// Frames until the chase next thinks of roaring.
    int lastRoar = 0;

    // The body is the entity's own sprite, and owns these.
    GameSprite* tailSprite = nullptr;
    GameSprite* finSprite = nullptr;
    GameSprite* eyeSprite = nullptr;
    GameSprite* backAntennaSprite = nullptr;
    GameSprite* mouthSprite = nullptr;
    GameSprite* topAntennaSprite = nullptr;
};
