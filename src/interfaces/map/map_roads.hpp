#pragma once

#include "interfaces/map/map_piece.hpp"

/// The pieces that the map's roads are laid from, by the reveals and for good.
namespace MapRoads {

inline constexpr int RoadWidth = 10;

// Each of these is one flat colour, so that it can be stretched.
inline constexpr Picture Dirt = "map_road_tile_1"_map;
inline constexpr Picture Beach = "map_road_tile_3"_map;
inline constexpr Picture Ice = "map_road_tile_4"_map;
inline constexpr Picture Shallows = "map_road_tile_6"_map;
inline constexpr Picture Canyon = "map_canyon_tile_2"_map;
inline constexpr Picture Mesa = "map_canyon_tile_15"_map;
inline constexpr Picture Snow = "map_rock_tile_5"_map;
inline constexpr Picture Ash = "map_sand_tile_5"_map;
inline constexpr Picture Cinders = "map_grass_tile_8"_map;
inline constexpr Picture Meadow = "map_grass_tile_4"_map;
inline constexpr Picture Jungle = "map_jungle_tile_3"_map;

constexpr PieceDef across(Picture surface, double x, double y, double length) {
    return still(surface, x, y).sized(length, RoadWidth);
}

constexpr PieceDef down(Picture surface, double x, double y, double length) {
    return still(surface, x, y).sized(RoadWidth, length);
}

/// For a bridge that runs up and down; one that runs sideways takes it `turned`.
constexpr PieceDef plank(double x, double y) {
    return still("map_wood_tile_1"_map, x, y);
}

}  // namespace MapRoads
