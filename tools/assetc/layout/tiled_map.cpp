/*
 * Reads the XML of a Tiled map into a TiledMap whose objects form one flat list, and looks up
 * words and numbers in their names. MapReader checks the map's size, walks the layers and groups
 * in document order and builds each object with its points in map coordinates. Each object keeps
 * the file and line it came from, so that later stages can still report a mistake there through
 * TiledObject::fail. Bad input ends in a std::runtime_error.
 */
#include "assetc/layout/tiled_map.hpp"

#include <algorithm>
#include <pugixml.hpp>
#include <stdexcept>

#include "assetc/common/words.hpp"
#include "levels/tile_value.hpp"

namespace assetc {

namespace {

// Only the words before the first underscore count; without one, `find` gives npos and the whole
// name is taken.
std::vector<std::string> labelWords(const TiledObject& object) {
    return splitWords(std::string_view(object.name).substr(0, object.name.find('_')));
}

// Keeps a view of the text and a reference to the file name, so both must outlive the reader.
class MapReader {
public:
    MapReader(std::string_view xml, const std::string& file) : xml(xml), file(file) {}

    TiledMap read() const {
        pugi::xml_document document;
        if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
            throw std::runtime_error(sourceAt(result.offset) + ": " + result.description());
        }
        const pugi::xml_node root = document.child("map");
        TiledMap map{file, root.attribute("width").as_int(), root.attribute("height").as_int()};
        // A missing attribute reads as 0, so it is refused here as well.
        if (map.columns <= 0 || map.rows <= 0 || root.attribute("tilewidth").as_int() != TileSize ||
            root.attribute("tileheight").as_int() != TileSize) {
            throw std::runtime_error(file + ": needs a <map> with a width and a height in tiles of 16 by 16");
        }
        // pugixml passes missing nodes along as null handles, so a map without this property gets
        // an empty idea.
        map.idea = root.child("properties").find_child_by_attribute("name", "idea").attribute("value").value();
        readLayers(root, map);
        return map;
    }

private:
    std::string sourceAt(std::ptrdiff_t offset) const {
        return file + ':' + std::to_string(1 + std::ranges::count(xml.substr(0, offset), '\n'));
    }

    // Groups are read where they stand, which keeps the objects in stacking order. The terrain
    // tiles compare painters by that order to decide whose edge shows at a seam.
    void readLayers(pugi::xml_node parent, TiledMap& map) const {
        for (const pugi::xml_node layer : parent.children()) {
            const std::string_view kind = layer.name();
            if (kind == "layer" || kind == "object") {
                throw std::runtime_error(sourceAt(layer.offset_debug()) +
                                         ": only objects in an <objectgroup> are read");
            }
            if (kind == "group") readLayers(layer, map);
            for (const pugi::xml_node object : layer.children("object")) map.objects.push_back(readObject(object));
        }
    }

    TiledObject readObject(pugi::xml_node node) const {
        TiledObject object{
            // Tiled 1.9 writes the type as "class".
            .type = node.attribute("type").as_string(node.attribute("class").value()),
            .name = node.attribute("name").value(),
            .layer = node.parent().attribute("name").value(),
            .source = sourceAt(node.offset_debug()),
        };
        // A missing attribute counts as 0, but a malformed one fails. `fail` throws, so the value
        // is only read when there is one.
        const auto number = [&](const char* name) {
            const auto value = parseNumber(node.attribute(name).as_string("0"));
            if (!value) object.fail(std::string(name) + " is no number");
            return *value;
        };
        // The box must be set before the points are read, since they are relative to its corner.
        object.box = {number("x"), number("y"), number("width"), number("height")};
        object.rotation = number("rotation");
        if (object.type.empty()) object.fail("an object needs a type");

        if (node.child("ellipse")) object.shape = TiledObject::Shape::Ellipse;
        if (const auto line = node.child("polygon")) readPoints(line, TiledObject::Shape::Polygon, object);
        if (const auto line = node.child("polyline")) readPoints(line, TiledObject::Shape::Polyline, object);
        return object;
    }

    static void readPoints(pugi::xml_node line, TiledObject::Shape shape, TiledObject& object) {
        object.shape = shape;
        // For an object at 32,48 the points "0,0 16,-16" become 32,48 and 48,32. A pair without a
        // comma has no y and fails.
        for (const std::string& pair : splitWords(line.attribute("points").value())) {
            const auto comma = pair.find(',');
            const auto x = parseNumber(pair.substr(0, comma));
            const auto y = comma == pair.npos ? std::nullopt : parseNumber(pair.substr(comma + 1));
            if (!x || !y) object.fail("\"" + pair + "\" is no point: write x,y");
            object.points.push_back({object.box.x + *x, object.box.y + *y});
        }
        // The terrain outlines take the first and last point unchecked and rely on this minimum.
        if (object.points.size() < 2) object.fail("needs at least two points");
    }

    std::string_view xml;
    const std::string& file;
};

}  // namespace

bool TiledObject::says(std::string_view word) const {
    return std::ranges::count(labelWords(*this), word) > 0;
}

// A missing word gives nothing, but a word without its number is an error. `index` counts from 0
// after the first match: in "wait 3 5", index 1 after "wait" gives 5 and index 2 fails.
std::optional<double> TiledObject::numberAfter(std::string_view word, int index) const {
    const std::vector<std::string> words = labelWords(*this);
    const auto found = std::ranges::find(words, word);
    if (found == words.end()) return std::nullopt;
    const auto number = words.end() - found > index + 1 ? parseNumber(found[index + 1]) : std::nullopt;
    if (!number) fail("a number is missing after \"" + std::string(word) + '"');
    return number;
}

// Never returns: callers go on as if the value they checked were valid.
void TiledObject::fail(std::string_view reason) const {
    throw std::runtime_error(source + ": " + type + ": " + std::string(reason));
}

TiledMap parseTiledMap(std::string_view xml, const std::string& file) {
    return MapReader(xml, file).read();
}

}  // namespace assetc
