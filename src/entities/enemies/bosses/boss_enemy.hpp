#pragma once

#include "entities/enemies/enemy.hpp"
#include "game_utils/achievements_manager.hpp"
#include "levels/boss_music.hpp"

/// An enemy that waits in its arena until a cutscene lets it loose.
class BossEnemy : public Enemy {
public:
    /// The fight begins. Until then shots wear the boss down but cannot beat it, since its cutscene still needs it.
    virtual void release() { isReleased = true; }

protected:
    using Enemy::Enemy;

    bool canBeShotDown() const override { return isReleased; }
    void playHurtSound() const override { SoundSystem::PlaySound("big_enemy_hurt"); }

    static void announceDefeat(AchievementId achievement) {
        AchievementsManager::SubmitAchievement(achievement);
        silenceMusic(true);
    }

private:
    bool isReleased = false;
};
