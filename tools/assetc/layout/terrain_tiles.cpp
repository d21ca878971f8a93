#include "assetc/layout/terrain_tiles.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>

#include "assetc/layout/merge_cells.hpp"

namespace assetc {

namespace {

using Kind = Material::Kind;
using enum TileValue;

/// The canvas of an edge tile reaches this far beyond its cell, so that outlines and tufts can stick out.
constexpr double Overhang = 4;
constexpr int Left = -1;
constexpr int Right = 1;

/// A number that looks random, but depends on nothing except the place and the purpose.
std::uint32_t scatter(int column, int row, int purpose) {
    std::uint32_t hash = column * 0x9E3779B1u + row * 0x85EBCA77u + purpose * 0xC2B2AE3Du;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    hash = (hash ^ hash >> 12) * 0x297A2D39u;
    return hash ^ hash >> 15;
}

/// Whether the shape fills its cell's whole height at that side.
bool isFullAt(TileValue shape, int side) {
    if (side == Left) return shape == Solid || shape == SlopeDown || shape == GentleDownUpper;
    return shape == Solid || shape == SlopeUp || shape == GentleUpUpper;
}

/// Dresses one depth of the terrain: first the bodies, then the edges over them.
class Dresser {
public:
    Dresser(const TerrainLayer& layer, const TerrainLayer& ground) : layer(layer), ground(ground) {}

    void dress(std::vector<LayoutSymbol>& out) {
        addFlats();
        for (const auto pass : {&Dresser::addFill, &Dresser::addInlay, &Dresser::addSides, &Dresser::addUnderside,
                                &Dresser::addTop, &Dresser::addCorners}) {
            for (int row = 0; row < layer.rows; ++row) {
                for (int column = 0; column < layer.columns; ++column) {
                    if (isShown(column, row)) (this->*pass)(column, row);
                }
            }
        }
        out.insert(out.end(), tiles.begin(), tiles.end());
    }

private:
    bool isBackLayer() const { return &layer != &ground; }

    bool isBehindGround(int column, int row) const {
        const TerrainCell& cell = ground.at(column, row);
        return isBackLayer() && cell.looksSolid() && cell.shape == Solid;
    }

    bool isShown(int column, int row) const { return layer.at(column, row).material && !isBehindGround(column, row); }

    /// Whether something lies against the cell in that direction, so that no edge shows there.
    bool isMet(int column, int row, int dx, int dy) const {
        const TerrainCell& cell = layer.at(column, row);
        const TerrainCell& other = layer.at(column + dx, row + dy);
        if (isBehindGround(column + dx, row + dy)) return true;
        if (!other.material || (dx != 0 && !isFullAt(other.shape, -dx)) || (dy > 0 && other.shape != Solid))
            return false;
        if (cell.is(Kind::Ledge) && dy != 0) return false;
        // Mud lies in front and fills its pit, so the ground under it shows no surface.
        if (dy < 0 && other.is(Kind::Mud)) return true;
        return other.looksSolid() || other.material->kind == cell.material->kind;
    }

    /// Where two unlike materials meet, the one that was painted later shows its edge.
    bool hasSeam(int column, int row, int dx, int dy) const {
        const TerrainCell& cell = layer.at(column, row);
        const TerrainCell& other = layer.at(column + dx, row + dy);
        return (cell.looksSolid() || isBackLayer()) && other.material && !cell.material->joins(*other.material) &&
               cell.painter > other.painter;
    }

    bool showsEdge(int column, int row, int dx, int dy) const {
        return !isMet(column, row, dx, dy) || hasSeam(column, row, dx, dy);
    }

    bool hasTop(int column, int row) const {
        return layer.at(column, row).material && layer.at(column, row).shape == Solid && !isMet(column, row, 0, -1);
    }

    const SymbolPicture* pick(Role role, int column, int row) const {
        const Material::Choices& choices = layer.at(column, row).material->choices(role);
        if (choices.empty()) return nullptr;
        const auto& choice = choices[scatter(column, row, static_cast<int>(role)) % choices.size()];
        return choice ? &*choice : nullptr;
    }

    static Point cornerOf(int column, int row) { return Point{1.0 * column, 1.0 * row} * TileSize; }

    /// Lays an edge tile over `cells` cells, mirrored about their middle.
    void addEdge(Role role, int column, int row, Mirror mirror = {}, int cells = 1) {
        const SymbolPicture* tile = pick(role, column, row);
        if (!tile) return;
        const Point offset{mirror.leftRight ? cells * TileSize + Overhang - tile->size.x : -Overhang,
                           mirror.topBottom ? TileSize + Overhang - tile->size.y : -Overhang};
        tiles.push_back(tile->at(cornerOf(column, row) + offset, mirror));
    }

    void addFlats() {
        std::vector<const Material*> done;
        for (int cell = 0; cell < layer.columns * layer.rows; ++cell) {
            const int column = cell % layer.columns, row = cell / layer.columns;
            const Material* material = layer.at(column, row).material;
            if (!material || std::ranges::count(done, material) > 0) continue;
            done.push_back(material);
            if (const SymbolPicture* flat = pick(Role::Flat, column, row)) addFlat(*material, *flat);
        }
    }

    void addFlat(const Material& material, const SymbolPicture& flat) {
        const auto isBody = [&](int column, int row) {
            return layer.at(column, row).material == &material && layer.at(column, row).shape == Solid;
        };
        for (const Rect& box : mergeCells(layer.columns, layer.rows, isBody)) tiles.push_back(flat.covering(box));
    }

    void addFill(int column, int row) {
        const SymbolPicture* fill = layer.at(column, row).shape == Solid ? pick(Role::Fill, column, row) : nullptr;
        if (fill) tiles.push_back(fill->at(cornerOf(column, row)));
    }

    bool hasRoomForInlay(int column, int row, const Material* material) const {
        const TerrainCell& cell = layer.at(column, row);
        return cell.material && cell.material->joins(*material) && cell.shape == Solid && isShown(column, row) &&
               layer.at(column, row - 1).shape == Solid && !hasTop(column, row) && !inlaid.contains({column, row});
    }

    void addInlay(int column, int row) {
        const SymbolPicture* inlay = pick(Role::Inlay, column, row);
        if (!inlay) return;
        const int columns = truncToInt(std::ceil(inlay->size.x / TileSize));
        const int rows = truncToInt(std::ceil(inlay->size.y / TileSize));
        for (int i = 0; i < columns * rows; ++i) {
            if (!hasRoomForInlay(column + i % columns, row + i / columns, layer.at(column, row).material)) return;
        }
        for (int i = 0; i < columns * rows; ++i) inlaid.insert({column + i % columns, row + i / columns});

        // It drifts within its cells, which hides the grid.
        const auto drift = [&](double slack, int purpose) -> double {
            return scatter(column, row, RoleCount + purpose) % (truncToInt(slack) + 1);
        };
        const Point offset{drift(columns * TileSize - inlay->size.x, 0), drift(rows * TileSize - inlay->size.y, 1)};
        tiles.push_back(inlay->at(cornerOf(column, row) + offset));
    }

    void addSides(int column, int row) {
        const TerrainCell& cell = layer.at(column, row);
        if (cell.shape == Solid && isBehindGround(column, row - 1)) addEdge(Role::Shadow, column, row);
        for (const int side : {Left, Right}) {
            if (!isFullAt(cell.shape, side) || !showsEdge(column, row, side, 0)) continue;
            if (isMet(column, row, side, 0) && cell.material->has(Role::SeamSide)) {
                addEdge(Role::SeamSide, column, row, {side == Right});
            } else if (side == Right && cell.material->has(Role::RightSide)) {
                addEdge(Role::RightSide, column, row);
            } else {
                addEdge(Role::Side, column, row, {side == Right});
            }
        }
    }

    void addUnderside(int column, int row) {
        if (layer.at(column, row).shape != Solid) return;
        // A buried top, and the top of a material that has none, are its underside turned over.
        const bool isPlainTop =
            hasTop(column, row) ? !layer.at(column, row).material->has(Role::Top) : hasSeam(column, row, 0, -1);
        if (isPlainTop) addEdge(Role::Bottom, column, row, {false, true});
        if (showsEdge(column, row, 0, 1)) addEdge(Role::Bottom, column, row);
    }

    void addTop(int column, int row) {
        switch (layer.at(column, row).shape) {
            case SlopeUp: return addEdge(Role::Steep, column, row);
            case SlopeDown: return addEdge(Role::Steep, column, row, {true});
            case GentleUpLower: return addEdge(Role::Gentle, column, row, {}, 2);
            case GentleDownUpper: return addEdge(Role::Gentle, column, row, {true}, 2);
            default:
                if (hasTop(column, row)) addEdge(Role::Top, column, row);
        }
    }

    void addCorners(int column, int row) {
        if (layer.at(column, row).shape != Solid) return;
        for (const int side : {Left, Right}) {
            const Mirror mirror{side == Right};
            if (!isMet(column, row, side, 0)) {
                if (!isMet(column, row, 0, 1)) addEdge(Role::UnderCorner, column, row, mirror);
                if (hasTop(column, row)) addEdge(Role::Corner, column, row, mirror);
            } else if (isFootOfWall(column, row, side)) {
                addEdge(Role::Nook, column, row, mirror);
            }
            if (isSeamCorner(column, row, side, -1)) addEdge(Role::Bevel, column, row, mirror);
            if (isSeamCorner(column, row, side, 1)) addEdge(Role::UnderBevel, column, row, mirror);
        }
    }

    /// A band laid through an older material turns a corner here, with that material both beside and above it (or
    /// below it): the bevel cuts the step off across the cell, so that the band's outline slopes.
    bool isSeamCorner(int column, int row, int side, int dy) const {
        const auto isSeamAt = [&](int dx, int dy) { return isMet(column, row, dx, dy) && hasSeam(column, row, dx, dy); };
        return isSeamAt(side, 0) && isSeamAt(0, dy);
    }

    /// A wall stands on this cell, and a floor of the same material runs up to it from that side.
    bool isFootOfWall(int column, int row, int side) const {
        return !hasTop(column, row) && layer.at(column, row - 1).shape == Solid && hasTop(column + side, row) &&
               layer.at(column + side, row).material == layer.at(column, row).material;
    }

    const TerrainLayer& layer;
    const TerrainLayer& ground;
    std::set<std::pair<int, int>> inlaid;
    std::vector<LayoutSymbol> tiles;
};

}  // namespace

std::vector<LayoutSymbol> terrainTiles(const Terrain& terrain) {
    std::vector<LayoutSymbol> tiles;
    Dresser(terrain.back, terrain.ground).dress(tiles);
    Dresser(terrain.ground, terrain.ground).dress(tiles);
    return tiles;
}

}  // namespace assetc
