/*
 * Runs the game on the headless platform, one frame per `step`. `boot`, `enterLevel` and
 * `enterMap` each drop the running game, refresh layouts and build a new `Game`; `step` throws
 * until one of them has been called. The save passes through the global `Utils.Slot`, which has to
 * be edited before the start. The other methods find the level or the map on the current screen.
 */
#include "playtest/session.hpp"

#include <stdexcept>

#include "assetc/common/words.hpp"
#include "assetc/layout_check/layout_check.hpp"
#include "game_utils/save_manager.hpp"
#include "interfaces/map/map_symbols.hpp"
#include "levels/level.hpp"
#include "playtest/fresh_assets.hpp"
#include "states/level_state.hpp"
#include "states/map_state.hpp"
#include "utils.hpp"

namespace playtest {

Session::Session(FreshAssets& assets, const Options& options)
    : platform(options.screen, assets.assets()), assets(assets) {
    platform.device.settings.edition = options.touch ? Edition::Touch : Edition::Desktop;
    platform.device.settings.locale = options.language;
    platform.device.seed(options.seed);
    // `enterLevel` and `enterMap` go on using these services, while `boot` replaces them.
    services.emplace(platform.interfaces(), platform.stage);
}

void Session::boot() {
    // Before the first start, the edits in `Utils.Slot` have to be saved for the program to find
    // them. A later boot skips this and begins from what the game itself has saved.
    if (!running) SaveManager::SaveSlot();
    // The old game goes first, so that it does not outlive the services it ran with.
    running.reset();
    services.emplace(platform.interfaces(), platform.stage);
    refreshLayouts();
    running = std::make_unique<Game>();
}

void Session::enterLevel(int number) {
    running.reset();
    assets.refresh(layoutNameOf(number));
    Utils.CurrentLevel = number;
    // Level 1 has entry 0. The test keeps a number such as 0, the world map's, from becoming index
    // -1.
    if (isRealLevel(number)) Utils.Slot.levelSeqUnlocked[number - 1] = Utils.Slot.levelUnlocked[number - 1] = true;
    SaveManager::SaveSlot();
    running = std::make_unique<Game>(newScreen<LevelState>());
}

void Session::enterMap() {
    running.reset();
    refreshLayouts();
    SaveManager::SaveSlot();
    running = std::make_unique<Game>(newScreen<MapState>());
}

void Session::refreshLayouts() {
    assets.refresh(std::string(WorldMapLayout));
    for (int number = 1; number <= LevelCount; ++number) assets.refresh(layoutNameOf(number));
}

void Session::step() {
    if (!running) throw std::runtime_error("the game has not been started: begin with \"level N\" or \"boot\"");
    platform.step(*running);
    // Counted before the callback, which reads `frame()` and may leave by throwing.
    ++frames;
    if (afterFrame) afterFrame();
}

Level* Session::level() const {
    const LevelState* host = running ? running->screen<LevelState>() : nullptr;
    return host ? &host->level() : nullptr;
}

WorldMap* Session::worldMap() const {
    const MapState* host = running ? running->screen<MapState>() : nullptr;
    return host ? &host->worldMap() : nullptr;
}

Level& Session::currentLevel() const {
    if (!level()) throw std::runtime_error("no level is being played");
    return *level();
}

Hero& Session::hero() const {
    return currentLevel().hero();
}

bool Session::hasLevelBegun() const {
    // A level that has been won no longer counts as begun, so a wait for the next one does not end
    // on it. The time is below 0 until the clock starts.
    return level() && !level()->LEVEL_WON_FLAG && Utils.GetLevelTimeSeconds() >= 0;
}

int levelNumberOf(const std::string& word) {
    if (const auto number = assetc::parseNumber(word)) return truncToInt(*number);
    if (const auto number = assetc::levelOfLayout(word)) return *number;
    throw std::runtime_error(word + " is neither the number of a level nor the name of its layout");
}

}  // namespace playtest
