#pragma once

#include <array>

#include "entities/enemies/bosses/boss_enemy.hpp"
#include "entities/particles/particles_manager.hpp"

/// The boss of the great oak. It crawls round its arena and charges at a cat ahead of it, and is beaten by a charge
/// into a wall or by a head pound that shakes it off a ceiling.
class GiantWoodBeetleEnemy : public BossEnemy {
public:
    static constexpr State Sleeping{"IS_SLEEPING_STATE"};
    static constexpr State Surprised{"IS_SURPRISED_STATE"};
    static constexpr State Charging{"IS_RUNNING_STATE"};
    static constexpr State InShell{"IS_HIDING_STATE"};
    static constexpr State Waking{"IS_UNHIDING_STATE"};

    /// Asleep on a floor, until it is released.
    GiantWoodBeetleEnemy(Level& level, Point at);
    /// Awake, on the side that the record's rotation picks.
    GiantWoodBeetleEnemy(Level& level, const EnemyRecord& record);

    void release() override;
    void update() override;
    void updateScreenPosition(const ScreenCamera& camera) override;
    void checkHeroCollisionDetection(Hero& hero) override;
    void hit() override;
    void shake() override;
    bool isTargetable() const override { return !isIn(Sleeping) && Enemy::isTargetable(); }

private:
    enum class Eyes { Furious = 1, Grumpy };

    void updateState();
    void updateWalking();
    void updateSurprised();
    void updateCharging();
    void updateWaking();
    void updateFalling();
    void updateHit();
    void updateBoxes();

    void crawl();
    void cling(Point to, SurfaceSide side);
    /// Whether the cat is in the strip ahead, with nothing in between.
    bool isOnHeroPlatform() const;

    void walkingAnimation();
    void turningAnimation();
    void surprisedAnimation();
    void runningAnimation();
    void sleepingAnimation();
    void hidingAnimation();
    void unhidingAnimation();
    void hitAnimation() override;
    void showEyes(Eyes look);

    SurfaceSide SIDE = SurfaceSide::Floor;
    /// The share of its speed that moves it: none while it paws the ground before a charge.
    double friction = 1;
    /// Where it last felt for a wall, from its position.
    Point front_point;
    /// The bump on its back, which hurts as the body does.
    Rect aabb2;
    Rect viewArea;
    /// The place in the walk cycle, from 0 to 4.
    double frame_counter = 0;
    int framesToDust = 0;
    Blink defeatBlink{5, 3};

    std::unique_ptr<GameSprite> eyeSprite;
    /// How long the eyes stay open, shut, open, shut and open as it wakes.
    std::array<int, 5> unhidingCounter{};
    std::size_t wakingPhase = 0;
    bool firstTime = true;
};
