/*
 * Hosts the world map and the pause or shop panel over it, with one phase deciding which of them
 * is updated. Panels are asked for through flags in Utils: the map's update is followed by a look
 * at those flags, and a raised one opens its panel. Closing a panel lowers its flag and hands
 * control back to the map. Leaving sets the choice and GET_OUT_FLAG, after which neither map nor
 * panel is updated.
 */
#include "states/map_state.hpp"

#include <utility>

#include "display/stage.hpp"
#include "game_utils/analytics_manager.hpp"
#include "interfaces/map/world_map.hpp"
#include "sound_system.hpp"
#include "utils.hpp"

namespace {

constexpr int ForcedPauseDelay = 20;

}  // namespace

MapState::MapState(PanelMaker makePanel) : makePanel(std::move(makePanel)) {}

// Defined here because the header only declares WorldMap, and the unique_ptr needs the whole type
// to destroy it.
MapState::~MapState() = default;

void MapState::enterState(Game&) {
    // A level that was left through its pause panel still has that panel's flag up.
    static_cast<PanelRequests&>(Utils) = {};
    map = std::make_unique<WorldMap>();
    AnalyticsManager::TrackScreenView("screen_map");
    backListener.connect(Utils.rootStage->backPressed, [this] { onBackKey(); });
    contextListener.connect(Utils.rootStage->contextRestored, [this] { onContextRestored(); });
}

void MapState::updateState(Game&) {
    // A countdown of 20 raises CheckPause on the twentieth update and then rests at 0.
    if (framesToForcedPause > 0 && --framesToForcedPause == 0) Utils.CheckPause = true;
    if (phase == Phase::Updating) {
        updateMap();
    } else if (isInPanel()) {
        updatePanel();
    }
}

void MapState::exitState(Game&) {
    // Clears the requests except CheckPause, so that a forced pause outlives this screen.
    static_cast<PanelRequests&>(Utils) = {.CheckPause = Utils.CheckPause};
}

void MapState::updateMap() {
    map->update();
    // If both flags are up, the pause panel comes first and the shop opens once it has closed,
    // since its flag stays up.
    if (Utils.PauseOn) {
        open(MapPanel::Pause);
    } else if (Utils.ShopOn) {
        SoundSystem::StopMusic(true);
        open(MapPanel::Shop);
    } else if (map->state() == WorldMap::State::Quit) {
        Utils.CurrentLevel = map->levelIndex();
        leave(PlayLevel);
    }
}

void MapState::updatePanel() {
    // The game is already paused, so a forced pause still counting down is dropped.
    if (phase == Phase::Paused) framesToForcedPause = 0;
    openPanel->update();
    if (!openPanel->GET_OUT_FLAG) return;
    // The pause panel is not closed here, so it stays in view while the screen leaves.
    if (phase == Phase::Paused && openPanel->result.QUIT_FLAG) return leave(QuitToTitle);
    closePanel();
}

void MapState::open(MapPanel kind) {
    SoundSystem::PlaySound("select");
    phase = kind == MapPanel::Pause ? Phase::Paused : Phase::Shop;
    openPanel = makePanel(kind);
    openPanel->popUp();
}

void MapState::closePanel() {
    openPanel.reset();
    if (phase == Phase::Shop) {
        // The flag must be down before the phase is Updating again, or the next update would open
        // the same panel once more.
        Utils.ShopOn = false;
        SoundSystem::PlayMusic("map");
    } else {
        Utils.PauseOn = false;
    }
    phase = Phase::Updating;
}

void MapState::leave(Choice how) {
    phase = Phase::Quit;
    choice = how;
    GET_OUT_FLAG = true;
}

void MapState::onBackKey() {
    if (isInPanel()) openPanel->backButtonAndroid();
    // Only raises the request; updateMap opens the panel on the next update.
    if (phase == Phase::Updating) Utils.PauseOn = true;
}

void MapState::onContextRestored() {
    if (Utils.EnableFontStrings) map->mapHud.restoreTextLabels();
    if (phase == Phase::Shop) SoundSystem::StopMusic(true);
    if (isInPanel()) closePanel();
    framesToForcedPause = ForcedPauseDelay;
}
