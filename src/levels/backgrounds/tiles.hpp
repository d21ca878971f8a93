#pragma once

#include <span>

#include "display/container.hpp"
#include "levels/script_types.hpp"

class ScreenCamera;

/// The pictures of a level's tiles, some behind the entities and some in front. Nothing here is solid.
class Tiles {
public:
    explicit Tiles(std::span<const TileRecord> records);

    void updateScreenPosition(const ScreenCamera& camera);

private:
    void addImage(const TileRecord& record);

    Container tilesBackContainer;
    Container tilesContainer;
};
