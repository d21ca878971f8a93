#pragma once

#include "display/container.hpp"

class MapCamera;
struct MapLoader;

/// The ground of the world map. It never changes, so it moves as one.
class MapTiles {
public:
    explicit MapTiles(const MapLoader& loader);

    void updateScreenPosition(const MapCamera& camera);

private:
    Container container;
};
