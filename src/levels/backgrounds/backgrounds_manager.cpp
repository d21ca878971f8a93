#include "levels/backgrounds/backgrounds_manager.hpp"

#include <algorithm>

#include "levels/level.hpp"
#include "levels/level_numbers.hpp"
#include "levels/scripts_manager.hpp"
#include "utils.hpp"

namespace {

/// A number beyond the last level stays in the chapter that was entered last.
WorldBackdrop enterChapterOf(int level) {
    if (level <= LevelCount) Utils.CurrentChapter = worldOf(std::max(level, 1));
    return worldBackdropOf(Utils.CurrentChapter, level);
}

}  // namespace

BackgroundsManager::BackgroundsManager(Level& level)
    : tiles(level.scriptsManager->levelTiles), background(level, enterChapterOf(Utils.CurrentLevel)) {}

void BackgroundsManager::updateScreenPositions(const ScreenCamera& camera) {
    tiles.updateScreenPosition(camera);
    background.updateScreenPosition(camera);
}
