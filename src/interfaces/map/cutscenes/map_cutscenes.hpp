#pragma once

#include <memory>

#include "interfaces/map/cutscenes/map_cutscene.hpp"

/// Plays at most one reveal in a visit of the map: that of the first level which is earned but not yet shown.
class MapCutscenes {
public:
    /// Needs all the other parts of the map.
    void init(WorldMap& map);
    bool isRunning() const { return cutscene != nullptr; }

    void update();
    void updateScreenPosition(const MapCamera& camera);

private:
    std::unique_ptr<MapCutscene> cutscene;
};
