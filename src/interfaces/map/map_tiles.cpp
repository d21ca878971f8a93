/*
 * Builds one image per tile record, in the layout's order, inside a single container on the back
 * layer. The images keep their map coordinates there, so placing the container at the map's origin
 * moves the whole ground.
 */
#include "interfaces/map/map_tiles.hpp"

#include "display/image.hpp"
#include "interfaces/map/map_camera.hpp"
#include "interfaces/map/map_loader.hpp"
#include "picture.hpp"
#include "utils.hpp"

MapTiles::MapTiles(const MapLoader& loader) {
    for (const MapLoader::Tile& tile : loader.mapTiles) {
        auto& image = container.emplace<Image>(Picture{Atlas::Map, tile.frame}, Point{tile.box.x, tile.box.y});
        image.setSize(tile.box.width, tile.box.height);
        if (tile.isFlipped) image.scaleX = -1;
        if (tile.isFlippedVer) image.scaleY = -1;
    }
    Utils.backWorld->addChild(container);
}

void MapTiles::updateScreenPosition(const MapCamera& camera) {
    camera.place(container, {0, 0});
}
