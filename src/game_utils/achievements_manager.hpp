#pragma once

#include <string_view>

#include "base/table_id.hpp"

struct AchievementDef {
    std::string_view id;
};

inline constexpr AchievementDef Achievements[] = {
    {"DEFEAT_GIANT_BEETLE"},
    {"DEFEAT_GIANT_FISH"},
    {"DEFEAT_GIANT_SKULL"},
    {"DEFEAT_ICE_DRAGON"},
    {"DEFEAT_FIRE_DRAGON"},
    {"GAME_COMPLETE"},
    {"BIG_CAT_JOINED"},
    {"WATER_CAT_JOINED"},
    {"DARK_CAT_JOINED"},
    {"SMALL_CAT_JOINED"},
    {"GLIDE_CAT_JOINED"},
    {"ALL_BELLS"},
    {"GLIDE"},
    {"DEAD_9_TIMES"},
    {"SECRET_LEVELS"},
    {"SNOWMEN"},
    {"1000_COINS"},
    {"BUTTERFLY"},
    {"WATER"},
    {"ALL_HELPERS"},
};

using AchievementId = TableId<Achievements>;

/// Unlocks achievements with the game service, where there is one.
namespace AchievementsManager {

/// The service keeps no partial progress, so anything below 100 percent is dropped.
void SubmitAchievement(AchievementId achievement, double percent = 100);

}  // namespace AchievementsManager
