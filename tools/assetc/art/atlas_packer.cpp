/*
 * Finds the drawn part of each frame, gives equal parts one shared place, and packs the places
 * into a square sheet, doubling its side until they fit. packAtlas works in two passes: the first
 * collects cells and places, arrange() then fills in the coordinates, and only after that can the
 * second copy pixels and write the XML. compileAtlases draws the whole library first, then packs
 * each atlas in a job of its own, which reads the library's pictures through pointers.
 */
#include "assetc/art/atlas_packer.hpp"

#include <stb_rect_pack.h>

#include <algorithm>
#include <future>
#include <sstream>

#include "assetc/art/library.hpp"
#include "assetc/art/png.hpp"
#include "assetc/common/files.hpp"

namespace assetc::art {

namespace {

constexpr int Padding = 1;
constexpr int SmallestSheet = 64;
constexpr int LargestSheet = 4096;

/// The drawn part of a frame.
struct Cell {
    const Picture* picture = nullptr;
    Box trimmed;
};

/// Places the rectangles in the smallest square that takes them, and gives the part of it that is used.
Box arrange(std::vector<stbrp_rect>& places) {
    for (int side = SmallestSheet; side <= LargestSheet; side *= 2) {
        stbrp_context context;
        std::vector<stbrp_node> nodes(side);
        stbrp_init_target(&context, side, side, nodes.data(), side);
        // An empty list skips the packer and still yields a sheet of one pixel. After a failed
        // try, the next size packs all the rectangles afresh.
        if (!places.empty() && !stbrp_pack_rects(&context, places.data(), int(places.size()))) continue;
        Box used{0, 0, 1, 1};
        for (const stbrp_rect& place : places) used = used.united({place.x, place.y, place.w, place.h});
        return used;
    }
    throw std::runtime_error("the frames do not fit a sheet " + std::to_string(LargestSheet) + " pixels square");
}

void copyPadded(const Cell& cell, Picture& sheet, Pixel corner) {
    const Box& from = cell.trimmed;
    from.grown(Padding).forEachPixel([&](Pixel p) {
        // Clamping makes the padding repeat the nearest edge pixel: with columns 5 to 8 drawn,
        // column 4 reads 5 and column 9 reads 8. This needs a box of at least one pixel, even for
        // an empty frame.
        const Pixel inside{std::clamp(p.x, from.x, from.right() - 1), std::clamp(p.y, from.y, from.bottom() - 1)};
        sheet.set(p - from.corner() + corner, cell.picture->at(inside));
    });
}

}  // namespace

PackedAtlas packAtlas(const std::map<std::string, const Picture*>& frames) {
    std::vector<stbrp_rect> places;
    std::map<std::pair<int, std::vector<Colour>>, std::size_t> placeOfPixels;
    std::map<std::string, std::pair<Cell, std::size_t>> cells;
    for (const auto& [name, picture] : frames) {
        const Box drawn = picture->drawnBounds();
        const Box trimmed = drawn.isEmpty() ? Box{0, 0, 1, 1} : drawn;
        // The width is in the key because the same six pixels could be 2x3 or 3x2. The offset is
        // not, so equal art at different spots of its canvas shares a place, while each Cell keeps
        // its own offset.
        const auto [place, isNew] = placeOfPixels.try_emplace({trimmed.width, picture->rowsOf(trimmed)}, places.size());
        if (isNew) places.push_back({.w = trimmed.width + 2 * Padding, .h = trimmed.height + 2 * Padding});
        cells[name] = {{picture, trimmed}, place->second};
    }

    Picture sheet(arrange(places));
    std::ostringstream xml;
    xml << "<atlas width=\"" << sheet.box.width << "\" height=\"" << sheet.box.height << "\">\n";
    for (const auto& [name, entry] : cells) {
        const auto& [cell, place] = entry;
        // The place includes the padding, so a place at 0,0 puts the drawn part, and the x and y
        // in the XML, at 1,1.
        const Pixel corner{places[place].x + Padding, places[place].y + Padding};
        copyPadded(cell, sheet, corner);
        xml << "  <frame name=\"" << name << "\" x=\"" << corner.x << "\" y=\"" << corner.y << "\" width=\""
            << cell.trimmed.width << "\" height=\"" << cell.trimmed.height << "\" offsetX=\"" << cell.trimmed.x
            << "\" offsetY=\"" << cell.trimmed.y << "\" canvasWidth=\"" << cell.picture->box.width
            << "\" canvasHeight=\"" << cell.picture->box.height << "\"/>\n";
    }
    xml << "</atlas>\n";
    return {std::move(sheet), xml.str()};
}

void compileAtlases(const std::filesystem::path& source, const std::filesystem::path& output) {
    Library library = Library::load(source);
    std::vector<Drawing*> everything;
    for (Drawing& drawing : library.drawings()) everything.push_back(&drawing);
    library.drawAll(everything);

    // Declared after the library, so that if something throws, the futures are destroyed first and
    // wait for their jobs while the pictures still exist.
    std::vector<std::future<void>> jobs;
    for (const std::string_view atlas : AtlasNames) {
        std::map<std::string, const Picture*> frames;
        for (const Drawing* drawing : everything) {
            if (drawing->isFrame && drawing->scope.atlas == atlas) frames[drawing->name] = &*drawing->picture;
        }
        jobs.push_back(std::async(std::launch::async, [frames, path = (output / atlas).string()] {
            const PackedAtlas packed = packAtlas(frames);
            writeFile(path + ".png", encodePng(packed.sheet));
            writeFile(path + ".xml", packed.description);
        }));
    }
    for (auto& job : jobs) job.get();
}

}  // namespace assetc::art
