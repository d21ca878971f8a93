#pragma once

#include "display/container.hpp"

/// What a gate's keeper says on the map: how many bells open the way into that world, from 2 to 6.
class MapBellsAmount : public Container {
public:
    explicit MapBellsAmount(int world);

    static bool isGateOpen(int world);
};

/// What someone in a finished world's town says: the sum of the best times of its eight levels.
class MapTimeRecord : public Container {
public:
    explicit MapTimeRecord(int world);

    static bool isWorldFinished(int world);
};
