#pragma once

#include <vector>

#include "display/container.hpp"
#include "levels/backgrounds/world_backdrops.hpp"

/// What lies behind all else and does not scroll: the clear colour and the drifting clouds.
class Sky : public Container {
public:
    explicit Sky(const WorldBackdrop& backdrop);

    void update();

private:
    struct Cloud {
        Node& image;
        const CloudRow& row;
        double x;
    };

    void addClouds(const CloudRow& row, int horizon);

    std::vector<Cloud> clouds;
    const bool pulses;
    int pulseFrame = 0;
};
