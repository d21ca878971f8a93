#pragma once

#include "interfaces/map/cutscenes/map_cutscenes.hpp"
#include "interfaces/map/decorations/map_decorations.hpp"
#include "interfaces/map/map_camera.hpp"
#include "interfaces/map/map_coins.hpp"
#include "interfaces/map/map_hud.hpp"
#include "interfaces/map/map_levels.hpp"
#include "interfaces/map/map_loader.hpp"
#include "interfaces/map/map_particles.hpp"
#include "interfaces/map/map_tiles.hpp"
#include "levels/world_layers.hpp"

/// The panorama on which the player picks a level. It is built anew for each visit, and may open with a reveal.
class WorldMap {
    WorldLayers layers;

public:
    enum class State { Normal, Cutscene, Quit };

    WorldMap();

    void update();
    void updateScreenPositions();

    State state() const { return current; }
    /// The level that was chosen, once the state is `Quit`.
    int levelIndex() const { return chosenLevel; }

    const MapLoader mapLoader;
    MapTiles mapTiles;
    MapLevels mapLevels;
    MapDecorations mapDecorations;
    MapParticlesManager mapParticlesManager;
    MapCamera mapCamera;
    MapCutscenes mapCutscenes;
    MapCoins mapCoins;
    MapHud mapHud;

private:
    void enter(State next);
    void levelSelected(int level);
    void endCutscene();

    State current = State::Normal;
    int chosenLevel = 0;
    /// 0 while the music is not on its way.
    int framesToMusic = 0;
};
