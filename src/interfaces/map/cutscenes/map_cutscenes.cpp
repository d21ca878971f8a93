/*
 * Picks the reveal for this visit, runs it until its steps are used up and then frees it, after
 * which update does nothing until the next init. Each init also reports the share of secret levels
 * found.
 */
#include "interfaces/map/cutscenes/map_cutscenes.hpp"

#include <algorithm>

#include "game_utils/achievements_manager.hpp"
#include "interfaces/map/cutscenes/level1_map_cutscene.hpp"
#include "interfaces/map/cutscenes/road_reveal.hpp"
#include "levels/level_numbers.hpp"
#include "utils.hpp"

namespace {

std::unique_ptr<MapCutscene> pendingReveal(WorldMap& map) {
    for (int level = 1; level <= LevelCount; ++level) {
        // The end of a reveal sets levelUnlocked, so the next visit passes over that level to a
        // later one.
        if (!Utils.Slot.levelSeqUnlocked[level - 1] || Utils.Slot.levelUnlocked[level - 1]) continue;
        if (level == 1) return std::make_unique<Level1MapCutscene>(map);
        return std::make_unique<RoadReveal>(map, revealOf(level));
    }
    return nullptr;
}

void reportSecretLevels() {
    const auto earned = Utils.Slot.levelSeqUnlocked.begin();
    // Index FinalLevel is the level after the final one, as levels count from 1. Three found out
    // of six would report 50.
    const double found = static_cast<double>(std::count(earned + FinalLevel, earned + LevelCount, true));
    AchievementsManager::SubmitAchievement("SECRET_LEVELS", found * 100 / (LevelCount - FinalLevel));
}

}  // namespace

void MapCutscenes::init(WorldMap& map) {
    cutscene = pendingReveal(map);
    reportSecretLevels();
}

void MapCutscenes::update() {
    if (!cutscene) return;
    cutscene->update();
    if (cutscene->isOver()) cutscene.reset();
}

void MapCutscenes::updateScreenPosition(const MapCamera& camera) {
    if (cutscene) cutscene->updateScreenPosition(camera);
}
