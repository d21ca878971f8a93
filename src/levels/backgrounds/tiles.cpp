/*
 * Builds one image for each known tile record, in level coordinates, and sorts it into a container
 * behind the entities or one in front. Records are first expanded so that a single ornament
 * quarter yields the rest, and scrolling then moves just the two containers, not the images.
 */
#include "levels/backgrounds/tiles.hpp"

#include <vector>

#include "display/image.hpp"
#include "levels/backgrounds/tile_types.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "picture.hpp"
#include "utils.hpp"

namespace {

constexpr double QuarterSize = 32;

/// From each quarter of the ornament to the next, clockwise, and how that one is mirrored.
struct OrnamentStep {
    Point move;
    double mirrored;
    int upsideDown;
};

// For an ornament at (100, 200) the others stand at (164, 200), (164, 264) and (100, 264). The
// moves span two quarters because a mirrored picture extends back from its position.
constexpr OrnamentStep OrnamentSteps[] = {
    {{2 * QuarterSize, 0}, 1, 0}, {{0, 2 * QuarterSize}, 1, 1}, {{-2 * QuarterSize, 0}, 0, 1}};

/// The records, followed by the three other quarters of each ornament.
std::vector<TileRecord> withWholeOrnaments(std::span<const TileRecord> layout) {
    std::vector<TileRecord> records(layout.begin(), layout.end());
    // The loop goes by index and rereads the size because it appends as it goes: type 44 adds 45,
    // which adds 46, which adds 47, where it stops. Iterators would not survive the vector
    // growing.
    for (std::size_t index = 0; index < records.size(); ++index) {
        TileRecord& record = records[index];
        const int quarter = record.type - OrnamentTileType;
        if (quarter < 0 || quarter >= std::ssize(OrnamentSteps)) continue;

        record.width = record.height = QuarterSize;
        const auto& [move, mirrored, upsideDown] = OrnamentSteps[quarter];
        records.push_back(
            {record.type + 1, record.x + move.x, record.y + move.y, QuarterSize, QuarterSize, mirrored, upsideDown});
    }
    return records;
}

}  // namespace

Tiles::Tiles(std::span<const TileRecord> records) {
    Utils.backWorld->addChild(tilesBackContainer);
    Utils.topWorld->addChild(tilesContainer);
    tilesBackContainer.touchable = tilesContainer.touchable = false;
    for (const TileRecord& record : withWholeOrnaments(records)) addImage(record);
}

void Tiles::addImage(const TileRecord& record) {
    const auto type = findTileType(record.type);
    if (!type) return;

    Container& container = type->layer == TileLayer::Back ? tilesBackContainer : tilesContainer;
    Image& image = container.emplace<Image>(Picture{Atlas::Sprites, type->frame}.frame());
    image.setPosition(roundToInt(record.x), roundToInt(record.y));
    image.setPivot(type->pivot);

    // Along a flipped axis a tile keeps its picture's own size.
    const Rect own = image.localBounds();
    // A picture 16 wide in a record 32 wide gets a scale of 2. A rotation of 1 wins over the
    // type's own mirroring, so the two do not cancel out.
    image.scaleX = record.rotation == 1 ? -1 : (type->mirrored ? -1 : 1) * roundToInt(record.width) / own.width;
    image.scaleY = record.ai == 1 ? -1 : roundToInt(record.height) / own.height;
}

void Tiles::updateScreenPosition(const ScreenCamera& camera) {
    tilesBackContainer.setPosition(camera.toScreen(0, 0));
    tilesContainer.setPosition(camera.toScreen(0, 0));
}
