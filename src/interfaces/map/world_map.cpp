/*
 * Runs the map screen as a small state machine. The constructor builds the parts from the loaded
 * layout, connects taps to levels and coins, and begins with either a cutscene or normal play.
 * Each update advances the parts and then the camera, and sets the screen positions last so that
 * they match the camera's new place. Choosing a level stores that place in the save and leaves the
 * state at Quit.
 */
#include "interfaces/map/world_map.hpp"

#include <utility>

#include "game_utils/save_manager.hpp"
#include "interfaces/map/map_symbols.hpp"
#include "levels/layout_file.hpp"
#include "platform/platform.hpp"
#include "sound_system.hpp"
#include "utils.hpp"

namespace {

/// Time for the victory tune to fade out.
constexpr int MusicDelay = 61;
constexpr int MusicDelayAfterReveal = 31;

}  // namespace

// Members are built in the order of their declaration, so the loader must stay ahead of the parts
// that read it, and the particle manager ahead of the coins that are given it.
WorldMap::WorldMap()
    : mapLoader(loadLayout(Utils.platform->assets, WorldMapLayout)),
      mapTiles(mapLoader),
      mapLevels(mapLoader),
      mapDecorations(mapLoader),
      mapCoins(mapLoader, mapParticlesManager) {
    mapLevels.setOnTop();
    mapLevels.onSelected = [this](int level) { levelSelected(level); };
    mapCamera.onTap = [this](Point point) { mapCoins.processInput(point); };
    // A short view comes back to the button that was chosen last, as the saved place does sideways.
    if (const Point chosen = mapLevels.getLevelButtonCoordinates(Utils.CurrentLevel); chosen != Point{}) {
        mapCamera.centreOn(chosen.y + MapLevels::ButtonSize / 2.0);
    }

    mapCutscenes.init(*this);
    // During a reveal no countdown starts here and SpeedUpMapMusic keeps its value, since
    // endCutscene sets the countdown instead.
    if (mapCutscenes.isRunning()) {
        enter(State::Cutscene);
    } else if (std::exchange(Utils.SpeedUpMapMusic, false)) {
        SoundSystem::PlayMusic("map");
    } else {
        framesToMusic = MusicDelay;
    }
    updateScreenPositions();
}

void WorldMap::update() {
    // The exchange comes first in the condition, so the request is cleared in every state; one
    // made during a cutscene is dropped, not kept for later.
    if (std::exchange(Utils.CheckPause, false) && current == State::Normal) Utils.PauseOn = true;
    if (framesToMusic > 0 && --framesToMusic == 0) SoundSystem::PlayMusic("map");

    mapDecorations.update();
    mapCutscenes.update();
    // Checked right after the cutscenes advance, so that the HUD already gets the normal state in
    // the frame in which a reveal ends.
    if (current == State::Cutscene && !mapCutscenes.isRunning()) endCutscene();
    mapCoins.update();
    mapParticlesManager.update();
    mapHud.update(current == State::Cutscene);
    mapCamera.update();
    updateScreenPositions();
}

void WorldMap::updateScreenPositions() {
    mapTiles.updateScreenPosition(mapCamera);
    mapLevels.updateScreenPosition(mapCamera);
    mapDecorations.updateScreenPosition(mapCamera);
    mapCutscenes.updateScreenPosition(mapCamera);
    mapCoins.updateScreenPosition(mapCamera);
    mapParticlesManager.updateScreenPosition(mapCamera);
}

void WorldMap::enter(State next) {
    current = next;
    mapLevels.setButtonsEnabled(next == State::Normal);
    mapHud.setInputEnabled(next == State::Normal);
    mapCamera.takesTouches = next != State::Cutscene;
}

void WorldMap::levelSelected(int level) {
    // A second finger may have been down on another button.
    if (current != State::Normal) return;
    chosenLevel = level;
    enter(State::Quit);
    Utils.Slot.gameVariables[GameSlot::VARIABLE_MAP] = mapCamera.xPos();
    SaveManager::SaveGameVariables();
}

void WorldMap::endCutscene() {
    enter(State::Normal);
    framesToMusic = MusicDelayAfterReveal;
}
