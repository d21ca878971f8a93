#pragma once

#include <array>

#include "entities/enemies/enemy.hpp"

class GameSprite;

/// The last boss: a wall of flesh with six eyes that creeps after the cat through the temple. Nothing beats it; the
/// cat outruns it to the end of the hall, where the temple breaks it apart.
///
/// Its position is the top left corner of its front body. Its mass reaches far to the left of that, and its tentacles
/// wave to the right.
///
/// A stray helper shot is spent on it like on any enemy, but it has no knocked-out state: a shot that takes the last
/// of its energy only makes it cry out and restarts the frames of what it is doing, so the eyes open again from the
/// first, the roar lasts its full length and the break-up starts over.
class GiantEyeEnemy : public Enemy {
public:
    static constexpr State Sleeping{"IS_SLEEPING_STATE"};
    static constexpr State Approaching{"IS_APPROACHING_STATE"};
    static constexpr State OpeningEyes{"IS_OPENING_EYES_STATE"};
    static constexpr State Roaring{"IS_ROARING_STATE"};
    static constexpr State Chasing{"IS_CHASING_STATE"};
    static constexpr State Destroyed{"IS_DESTROYED_STATE"};
    static constexpr State GameOver{"IS_GAME_OVER_STATE"};

    /// The cat is hurt while its left edge is less than this far ahead of the position.
    static constexpr double Reach = 136;
    /// Where the creep in from its lair ends.
    static constexpr double LairMouthX = 528;
    static constexpr int EyeCount = 6;

    /// It sleeps with its eyes shut. `EnemyAction::End` wakes it; it then comes on by itself until it chases.
    GiantEyeEnemy(Level& level, double x, double y);

    /// The temple's end: it breaks apart and backs away, and is dead once it is out of the view.
    void breakUp();

    void update() override;
    void updateScreenPosition(const ScreenCamera& camera) override;
    void checkHeroCollisionDetection(Hero& hero) override;
    bool isTargetable() const override { return false; }

    /// Which clip each eye shows, and whether it is in sight: for the tests.
    const GameSprite& eye(int index) const { return *eyes[index]; }

private:
    void initSprites();

    void approach();
    void openEyes();
    void chase();
    void blink();
    void fallApart();
    void explode();
    void rumble(double power) const;

    void sleepingAnimation();
    void approachingAnimation();
    void destroyedAnimation();

    int explosionGap = 0;
    double wavePhase = 0;

    // The front body is the entity's own sprite, and owns these.
    GameSprite* mass = nullptr;
    std::array<GameSprite*, 8> bigTentacles{};
    std::array<GameSprite*, 8> smallTentacles{};
    std::array<GameSprite*, EyeCount> eyes{};
    /// Frames until each eye's next blink.
    std::array<double, EyeCount> blinkCountdowns{};
};
