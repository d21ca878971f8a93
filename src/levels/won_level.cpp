#include "levels/won_level.hpp"

#include <algorithm>
#include <numeric>
#include <span>

#include "game_utils/achievements_manager.hpp"
#include "game_utils/level_items.hpp"
#include "game_utils/save_manager.hpp"
#include "levels/level.hpp"
#include "levels/level_numbers.hpp"
#include "platform/deployment.hpp"
#include "platform/platform.hpp"
#include "utils.hpp"

namespace {

constexpr int LevelsWithSecretExit[] = {4, 14, 20, 30, 34, 43};
/// Earned like a level by winning the final one, so that the map knows that the game is won.
constexpr int Ending = LevelCount + 1;
constexpr int BellCount = 92;
constexpr std::int64_t MillisecondsPerSecond = 1000;

/// A world's score is the sum of its eight best times, once it has them all.
void submitScore(int world) {
    const auto times = std::span(Utils.Slot.levelTime).subspan((world - 1) * LevelsPerWorld, LevelsPerWorld);
    GameServices& services = Utils.platform->gameServices;
    if (std::ranges::min(times) < 0 || !services.isAvailable()) return;
    const auto seconds = std::accumulate(times.begin(), times.end(), std::int64_t{0});
    services.submitScore(deployment().leaderboardId(world), seconds * MillisecondsPerSecond);
}

void recordTime(int number) {
    const int time = Utils.GetLevelTimeSeconds();
    int& best = Utils.Slot.levelTime[number - 1];
    // A run that was never timed must not wipe out a real time.
    if (time < 0 || (best >= 0 && time >= best)) return;
    best = time;
    Utils.IS_NEW_RECORD = true;
    submitScore(worldOf(number));
}

void earn(int number) {
    Utils.Slot.levelSeqUnlocked[number - 1] = true;
}

void earnNextLevel(const Level& level, int number) {
    if (level.IS_SECRET_EXIT) {
        if (std::ranges::count(LevelsWithSecretExit, number) > 0) earn(FinalLevel + worldOf(number));
    } else if (!level.IS_SECRET_LEVEL) {
        earn(number == FinalLevel ? Ending : number + 1);
    }
}

}  // namespace

void saveWonLevel(const Level& level) {
    const int number = Utils.CurrentLevel;
    LevelItems::AddNewItemsToInventory();
    if (isRealLevel(number)) {
        if (!level.IS_SECRET_LEVEL) recordTime(number);
        Utils.Slot.levelItems[number - 1] |= Utils.PlayerItems;
        earnNextLevel(level, number);
    }
    const int bells = Utils.Slot.playerInventory[LevelItems::ITEM_BELL];
    if (bells <= BellCount) AchievementsManager::SubmitAchievement("ALL_BELLS", bells * 100.0 / BellCount);
    SaveManager::SaveSlot();
}
