#include "levels/backgrounds/backgrounds_manager.hpp"

#include <algorithm>

#include "levels/level.hpp"
#include "levels/scripts_manager.hpp"
#include "utils.hpp"

namespace {

constexpr int Chapters = 6;
constexpr int LevelsPerChapter = 8;

/// The secret levels follow all the others, one for each chapter. A level beyond them stays in the last one entered.
WorldBackdrop enterChapterOf(int level) {
    const int secret = level - Chapters * LevelsPerChapter;
    if (secret <= 0) {
        Utils.CurrentChapter = std::max(level - 1, 0) / LevelsPerChapter + 1;
    } else if (secret <= Chapters) {
        Utils.CurrentChapter = secret;
    }
    return worldBackdropOf(Utils.CurrentChapter, level);
}

}  // namespace

BackgroundsManager::BackgroundsManager(Level& level)
    : tiles(level.scriptsManager->levelTiles), background(level, enterChapterOf(Utils.CurrentLevel)) {}

void BackgroundsManager::updateScreenPositions(const ScreenCamera& camera) {
    tiles.updateScreenPosition(camera);
    background.updateScreenPosition(camera);
}
