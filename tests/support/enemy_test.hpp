#pragma once

#include "entities/bullets/bullets_manager.hpp"
#include "entities/enemies/enemies_manager.hpp"
#include "support/level_test.hpp"

/// A level with enemies and projectiles in it.
class EnemyTest : public LevelTest {
protected:
    /// The enemy of a record of the layout, which must be alive.
    Enemy& enemy(std::size_t slot = 0) const { return *level->enemiesManager->enemies[slot]; }
    bool isGone(std::size_t slot = 0) const { return level->enemiesManager->enemies[slot] == nullptr; }
    /// Steps until the first enemy is in the state of that name, and returns the frames that it took.
    int stepUntilEnemy(std::string_view state, int limit = 3600);

    /// Puts the cat on the enemy for a frame.
    void touch(const Enemy& target);
    /// Lands a helper's shot on the enemy, in one frame.
    void shoot(const Enemy& target, BulletKind kind = BulletKind::Seed);
    int bulletsInFlight(BulletKind kind) const;
    /// The live particles of a kind, on both layers.
    int particles(const SpriteDef& kind) const;
    /// Plays some frames, and returns the box that the first enemy's position kept to.
    Rect rangeOfEnemy(int frames);

    /// What every regular kind owes its level, for the first enemy of a layout: a touch stuns the cat and knocks it
    /// out, and a reset in the dark of that blink brings it back in sight.
    void expectKnockOutAndReset(const LayoutClip& layout);
};
