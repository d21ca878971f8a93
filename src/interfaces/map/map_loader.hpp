#pragma once

#include <string>
#include <vector>

#include "base/geometry.hpp"

struct LayoutClip;
struct LayoutSymbol;
struct MapDecorationDef;

/// Sorts the world map's layout into lists of records, each in the layout's order.
struct MapLoader {
    struct Tile {
        std::string frame;
        Rect box;
        bool isFlipped = false;
        bool isFlippedVer = false;
    };
    struct Decoration {
        const MapDecorationDef* def = nullptr;
        Point position;
        int number = 0;
    };
    /// A button, a button's shadow or a place for a coin.
    struct Spot {
        int level = 0;
        Point position;
        /// From 1 for a shadow, and otherwise 0.
        int shape = 0;
    };

    /// What became of a symbol of the layout.
    enum class Reading { Recorded, UnknownSymbol, NoLevel };

    MapLoader() = default;
    explicit MapLoader(const LayoutClip& layout);

    /// No record for an unknown symbol or a spot of no real level.
    Reading read(const LayoutSymbol& symbol);

    std::vector<Tile> mapTiles;
    std::vector<Decoration> mapDecorations;
    /// The buttons and the shadows.
    std::vector<Spot> mapLevels;
    std::vector<Spot> mapCoins;
};
