/*
 * Passes an achievement on at 100 percent or more, if the service is available, under the
 * identifier that `deployment()` holds for it.
 */
#include "game_utils/achievements_manager.hpp"

#include "platform/deployment.hpp"
#include "platform/platform.hpp"
#include "utils.hpp"

void AchievementsManager::SubmitAchievement(AchievementId achievement, double percent) {
    GameServices& service = Utils.platform->gameServices;
    if (service.isAvailable() && percent >= 100) service.unlockAchievement(deployment().achievementId(achievement->id));
}
