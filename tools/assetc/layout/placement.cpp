/*
 * Turns one object of a map into the symbols that it stands for. A Placer first settles whether
 * the object is a picture or a plain symbol, how it is mirrored and how large it is. It then
 * collects the spots for the copies, moves each to the floor or ceiling that its layer asks for,
 * and builds the symbol there, followed by its path. A request that cannot be met ends in
 * `object.fail`, so no partial list is returned.
 */
#include "assetc/layout/placement.hpp"

#include <cmath>
#include <stdexcept>

#include "assetc/layout/symbol_shapes.hpp"

namespace assetc {

namespace {

using Points = std::vector<Point>;

constexpr int MostCopies = 2000;

double lengthOf(const Points& line) {
    double length = 0;
    for (std::size_t i = 1; i < line.size(); ++i) length += distance(line[i - 1], line[i]);
    return length;
}

// With legs of 30 and 50, `along` 40 lands 10 into the second leg, a fifth of the way. A leg of
// length 0 is passed over, which avoids a division by zero, and whatever rounding pushes past the
// end lands on the last point. The line must not be empty.
Point pointAlong(const Points& line, double along) {
    for (std::size_t i = 1; i < line.size(); ++i) {
        const double leg = distance(line[i - 1], line[i]);
        if (along < leg) return line[i - 1] + (line[i] - line[i - 1]) * (along / leg);
        along -= leg;
    }
    return line.back();
}

/// The parabola through three points, from the first at `t` 0 to the last at 1.
Point pointOnArc(const Points& arc, double t) {
    // The weights are 1, 0, 0 at `t` 0, then 0, 1, 0 at one half, and 0, 0, 1 at 1. The curve
    // therefore meets the middle point at half time, wherever that point lies.
    return arc[0] * ((1 - t) * (1 - 2 * t)) + arc[1] * (4 * t * (1 - t)) + arc[2] * (t * (2 * t - 1));
}

int countOfCopies(const TiledObject& object, double count, int least) {
    // Phrased as a negation so that NaN fails too. An infinite count, as from a step of 0, exceeds
    // the limit and never reaches the conversion to int.
    if (!(count >= least && count <= MostCopies)) object.fail("cannot be laid " + describe(count) + " times");
    return truncToInt(count);
}

Points spotsAlongLine(const TiledObject& object) {
    Points line = object.points;
    // Repeating the first point closes the outline, so copies also run along its last side.
    if (object.shape == TiledObject::Shape::Polygon) line.push_back(line.front());
    const double length = lengthOf(line);
    Points spots;
    if (const auto arc = object.numberAfter("arc")) {
        if (line.size() != 3) object.fail("an arc takes three points: its start, its middle and its end");
        const int count = countOfCopies(object, *arc, 2);
        for (int i = 0; i < count; ++i) spots.push_back(pointOnArc(line, i / (count - 1.0)));
    } else if (const auto row = object.numberAfter("row")) {
        // Both ends get a copy: 5 over 100 pixels stand at 0, 25, 50, 75 and 100. The minimum of 2
        // keeps `count - 1` from being zero.
        const int count = countOfCopies(object, *row, 2);
        for (int i = 0; i < count; ++i) spots.push_back(pointAlong(line, length * i / (count - 1)));
    } else if (const auto step = object.numberAfter("every")) {
        // The first copy stands at the start and a remainder is left over at the end: 100 pixels
        // in steps of 30 give 4.33, cut to 4 copies at 0, 30, 60 and 90.
        const int count = countOfCopies(object, length / *step + 1, 1);
        for (int i = 0; i < count; ++i) spots.push_back(pointAlong(line, *step * i));
    } else {
        // One copy for each point as drawn, without rounding. `line` would count the first point
        // of a polygon twice.
        return object.points;
    }
    for (Point& spot : spots) spot = {1.0 * roundToInt(spot.x), 1.0 * roundToInt(spot.y)};
    return spots;
}

/// Turns one object into symbols.
class Placer {
public:
    Placer(const TiledObject& object, const Terrain& terrain, const PictureCatalogue& pictures)
        : object(object), terrain(terrain), picture(findPicture(object, pictures)), shape(shapeOf(object.type)) {
        const bool turnsVertically = facesRightByVerticalMirror(object.type);
        mirror.leftRight = object.says("flip") || (object.says("right") && !turnsVertically);
        mirror.topBottom = object.says("flipv") || (object.says("right") && turnsVertically);

        size = picture ? picture->size : shape.size;
        // With "repeat" the box is the area to fill, and `size` stays that of a single copy.
        // Otherwise the box sets the size, and a side of 0 keeps the symbol's own.
        if (object.says("repeat")) return;
        if (object.box.width > 0) size.x = object.box.width;
        if (object.box.height > 0) size.y = object.box.height;
    }

    std::vector<LayoutSymbol> place() const {
        std::vector<LayoutSymbol> symbols;
        for (const Point spot : spots()) {
            const Point position{
                spot.x, heightAt(spot) - object.numberAfter("up").value_or(0) + object.numberAfter("down").value_or(0)};
            symbols.push_back(picture ? pictureAt(position) : symbolAt(position));
            // The name has to be set before `addPath`, which may append a path that would then be
            // the last symbol.
            symbols.back().name = object.name;
            addPath(position, symbols);
        }
        return symbols;
    }

private:
    static std::optional<SymbolPicture> findPicture(const TiledObject& object, const PictureCatalogue& pictures) {
        try {
            return pictures.find(object.type);
        } catch (const std::runtime_error& error) {
            object.fail(error.what());
        }
    }

    Points spots() const {
        if (!object.points.empty()) return spotsAlongLine(object);
        const Rect& box = object.box;
        if (!object.says("repeat")) return {{box.x, box.y}};

        // Without a width the copies run to the right edge of the map. Counts are rounded up, so
        // the last copy may stick out: a width of 40 takes 3 copies of 16. A box without height
        // gets one row.
        const double width = box.width > 0 ? box.width : terrain.ground.columns * TileSize - box.x;
        const int columns = countOfCopies(object, std::ceil(width / size.x), 1);
        const int rows = countOfCopies(object, std::max(1.0, std::ceil(box.height / size.y)), 1);
        Points grid;
        for (int i = 0; i < columns * rows; ++i) {
            // Rows are filled one after the other: with 3 columns, `i` 4 is column 1 of row 1. `i
            // / columns` is a whole division and has to come before the product.
            grid.push_back({box.x + i % columns * size.x, box.y + i / columns * size.y});
        }
        return grid;
    }

    double heightAt(Point spot) const {
        const Point middle{spot.x + (picture ? size.x / 2 : middleOf(object.type)), spot.y};
        // A box is placed by its full height: on a floor at 160, one 48 high gets y 112. A symbol
        // without a height of its own goes by `heightAboveFloor` instead.
        const bool isBox = picture || object.box.height > 0;
        if (object.layer.starts_with("standing")) {
            const auto floor = terrain.floorBelow(middle);
            if (!floor) object.fail("there is no floor below " + describe(middle));
            return *floor - (isBox ? size.y : shape.heightAboveFloor);
        }
        if (object.layer.starts_with("hanging")) {
            const auto ceiling = terrain.ceilingAbove(middle);
            if (!ceiling) object.fail("there is no ceiling above " + describe(middle));
            // Half a turn counts as upside down just like a vertical mirror. The origin then has
            // to lie below the ceiling by the height that it otherwise has above a floor.
            const bool isUpsideDown = mirror.topBottom || std::abs(object.rotation) == 180;
            return *ceiling + (isUpsideDown && !isBox ? shape.heightAboveFloor : 0);
        }
        return spot.y;
    }

    LayoutSymbol pictureAt(Point topLeft) const {
        const bool isWider = size.x != picture->size.x;
        const bool isTaller = size.y != picture->size.y;
        if (object.rotation != 0) object.fail("pictures cannot be turned");
        if ((mirror.leftRight && !picture->canMirror) || (mirror.topBottom && !picture->canTurnOver)) {
            object.fail("cannot be mirrored that way");
        }
        // A mirrored axis cannot be stretched, because `covering` does not scale a mirrored pivot.
        // `isMirrored` matters only across, since it is a left-right mirror.
        if ((isWider && (!picture->canStretchAcross || mirror.leftRight || picture->isMirrored)) ||
            (isTaller && (!picture->canStretchDown || mirror.topBottom))) {
            object.fail("is " + describe(picture->size) + " and cannot be stretched that way; \"repeat\" lays copies");
        }
        return picture->covering({topLeft.x, topLeft.y, size.x, size.y}, mirror);
    }

    LayoutSymbol symbolAt(Point position) const {
        // The object's position is the corner of its box, but this symbol goes by its centre, so
        // half the size is added. If only a width is given, it serves as the height too: 32 moves
        // the centre by (16, 16). For an object without a width, the position already is the
        // centre.
        if (shape.origin == SymbolShape::Origin::Centre && object.box.width > 0) {
            position = position + Point{size.x, object.box.height > 0 ? size.y : size.x} * 0.5;
        } else if (shape.origin == SymbolShape::Origin::Upstream) {
            // A mirrored stream extends back from its origin, so the origin moves to the opposite
            // side of the box.
            position = position + Point{mirror.leftRight ? size.x : 0, mirror.topBottom ? size.y : 0};
        }
        if (std::fmod(object.rotation, 90) != 0) object.fail("can only be turned by quarters");
        // Computed cosines and sines of quarter turns can miss 0 by a tiny amount; rounding makes
        // the matrix exact.
        const int cos = roundToInt(std::cos(object.rotation * Pi / 180));
        const int sin = roundToInt(std::sin(object.rotation * Pi / 180));
        const int across = mirror.leftRight ? -1 : 1;
        const int down = mirror.topBottom ? -1 : 1;

        LayoutSymbol symbol{object.type, "", position.x, position.y, size.x, size.y};
        // The mirror applies before the turn. At 90 degrees with a left-right mirror, a, b, c and
        // d are 0, -1, -1 and 0.
        symbol.a = cos * across;
        symbol.b = sin * across;
        symbol.c = -sin * down;
        symbol.d = cos * down;
        return symbol;
    }

    void addPath(Point position, std::vector<LayoutSymbol>& symbols) const {
        // The two numbers are the ends of the path on the map, not a start and a length: 64 and
        // 160 give x 64 and width 96.
        if (const auto from = object.numberAfter("path")) {
            symbols.push_back(
                {"HorPathScript", "", *from, position.y, *object.numberAfter("path", 1) - *from, TileSize});
        }
        if (const auto from = object.numberAfter("vpath")) {
            symbols.push_back(
                {"VerPathScript", "", position.x, *from, TileSize, *object.numberAfter("vpath", 1) - *from});
        }
    }

    // Held by reference, so a Placer must not outlive the arguments of `placeObject`, which uses
    // it up within one expression.
    const TiledObject& object;
    const Terrain& terrain;
    std::optional<SymbolPicture> picture;
    SymbolShape shape;
    Mirror mirror;
    Point size;
};

}  // namespace

std::vector<LayoutSymbol> placeObject(const TiledObject& object, const Terrain& terrain,
                                      const PictureCatalogue& pictures) {
    return Placer(object, terrain, pictures).place();
}

}  // namespace assetc
