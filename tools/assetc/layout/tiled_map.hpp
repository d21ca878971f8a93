#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.hpp"

namespace assetc {

/// One object of a Tiled map.
struct TiledObject {
    enum class Shape { Box, Ellipse, Polygon, Polyline };

    std::string type;
    std::string name;
    std::string layer;
    Shape shape = Shape::Box;
    /// A size that the file leaves out is 0.
    Rect box;
    /// Clockwise, in degrees.
    double rotation = 0;
    /// The corners of a polygon or polyline, in map pixels.
    std::vector<Point> points;
    /// "file:line", for messages.
    std::string source;

    /// Whether the name, before its parameters, holds this word.
    bool says(std::string_view word) const;
    /// The `index`th number after that word. Nothing when the word is absent; a fault when only the number is.
    std::optional<double> numberAfter(std::string_view word, int index = 0) const;

    /// Throws the reason, together with where the object is written.
    [[noreturn]] void fail(std::string_view reason) const;
};

/// The object layers of a map in Tiled's TMX format, flattened in stacking order.
struct TiledMap {
    std::string file;
    int columns = 0;
    int rows = 0;
    /// The map's "idea" property.
    std::string idea;
    std::vector<TiledObject> objects;
};

/// Throws `std::runtime_error`, with the file and line, for what is no such map.
TiledMap parseTiledMap(std::string_view xml, const std::string& file);

}  // namespace assetc
