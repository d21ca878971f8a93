#pragma once

#include <deque>
#include <map>
#include <string_view>
#include <vector>

#include "interfaces/map/map_piece.hpp"

enum class MapFlowerClip;
struct MapDecorationDef;
struct MapLoader;

/// The roads, shores and props of the world map, as far as the player's progress shows them.
class MapDecorations {
public:
    explicit MapDecorations(const MapLoader& loader);

    /// For a reveal: these build, over all that is there, what the save does not allow yet. Nothing is built twice.
    void createDecoration(std::string_view id);
    void createDecorationsOf(int level);
    /// Does nothing if the layout has no flower of that number.
    void playFlower(int number, MapFlowerClip clip);

    bool has(const MapDecorationDef& def) const;

    void update();
    void updateScreenPosition(const MapCamera& camera);

private:
    void build(const MapDecorationDef& def, Point origin = {});
    void plantFlower(int number, MapPiece& flower);

    std::deque<MapPiece> pieces;
    std::vector<const MapDecorationDef*> built;
    std::map<int, MapPiece*> flowers;
};
