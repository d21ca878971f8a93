#pragma once

#include "display/container.hpp"

/// The layers of a level in game pixels. For as long as they live they are on screen, and `Utils` points at them.
class WorldLayers {
public:
    WorldLayers();
    ~WorldLayers();

private:
    Container gameMovie;
};
