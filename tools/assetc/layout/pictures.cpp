/*
 * Finds out whether a symbol class is a picture, and where its symbol must stand to fill a given
 * box. The frame sizes have to be gathered from the atlases first; a lookup then tries tiles,
 * backdrop pieces and map tiles in turn, and joins the frame's size with the limits on mirroring
 * and stretching. Working out a position needs only the result of such a lookup, not the
 * catalogue.
 */
#include "assetc/layout/pictures.hpp"

#include <pugixml.hpp>
#include <stdexcept>

#include "interfaces/map/map_symbols.hpp"
#include "levels/backgrounds/backdrop_symbols.hpp"
#include "levels/backgrounds/tile_types.hpp"
#include "levels/tile_symbols.hpp"

namespace assetc {

namespace {

/// Where a picture's pivot must stand on one axis for the picture to start at `start`.
double pivotPosition(double start, double length, double ownLength, double pivot, bool isMirrored) {
    // For start 32, length 16 and pivot 4 this gives 36, or 44 when mirrored. Stretched to 32, the
    // plain case scales the pivot and gives 40. The mirrored case does not scale it, and so needs
    // `length` to equal `ownLength`.
    return isMirrored ? start + length - pivot : start + pivot * length / ownLength;
}

}  // namespace

// `isMirrored` shifts the pivot but leaves `a` at 1, because such a symbol mirrors its frame by
// itself.
LayoutSymbol SymbolPicture::covering(const Rect& box, Mirror mirror) const {
    return {.symbolClass = symbolClass,
            .x = pivotPosition(box.x, box.width, size.x, pivot.x, mirror.leftRight || isMirrored),
            .y = pivotPosition(box.y, box.height, size.y, pivot.y, mirror.topBottom),
            .width = box.width,
            .height = box.height,
            .a = mirror.leftRight ? -1.0 : 1.0,
            .d = mirror.topBottom ? -1.0 : 1.0};
}

void PictureCatalogue::addAtlas(std::string_view xml) {
    pugi::xml_document document;
    document.load_buffer(xml.data(), xml.size());
    for (const pugi::xml_node frame : document.child("atlas").children("frame")) {
        addFrame(frame.attribute("name").value(),
                 {frame.attribute("canvasWidth").as_double(), frame.attribute("canvasHeight").as_double()});
    }
}

std::optional<SymbolPicture> PictureCatalogue::find(std::string_view symbolClass) const {
    if (const auto id = getTileId(symbolClass)) {
        const auto type = findTileType(*id);
        // A known tile without a drawing throws, so that callers can tell it from a name that is
        // no picture at all.
        if (!type) throw std::runtime_error("the tile " + std::string(symbolClass) + " has not been drawn");
        return SymbolPicture{.symbolClass = std::string(symbolClass),
                             .size = sizeOf(type->frame),
                             .pivot = type->pivot,
                             .isBehindActors = type->layer == TileLayer::Back,
                             .isMirrored = type->mirrored};
    }
    // The fit decides what is allowed: a Fixed piece cannot even be mirrored, a Taller one
    // stretches only downwards, and a Stretched one both ways.
    if (const BackdropSymbol* backdrop = findBackdropSymbol(symbolClass)) {
        using enum BackdropSymbol::Fit;
        return SymbolPicture{.symbolClass = std::string(symbolClass),
                             .size = sizeOf(backdrop->frame),
                             .canMirror = backdrop->fit != Fixed,
                             .canTurnOver = false,
                             .canStretchAcross = backdrop->fit == Stretched,
                             .canStretchDown = backdrop->fit == Stretched || backdrop->fit == Taller};
    }
    // Map tiles keep the defaults of SymbolPicture, so they may be mirrored, turned over and
    // stretched.
    if (const auto frame = mapTileFrame(symbolClass)) {
        return SymbolPicture{.symbolClass = std::string(symbolClass), .size = sizeOf(*frame)};
    }
    return std::nullopt;
}

Point PictureCatalogue::sizeOf(std::string_view frame) const {
    const auto found = sizes.find(frame);
    if (found == sizes.end()) throw std::runtime_error("the frame " + std::string(frame) + " has not been drawn");
    return found->second;
}

}  // namespace assetc
