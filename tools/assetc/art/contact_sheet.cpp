/*
 * Picks drawings by pattern, enlarges them and lays them out with labels on one PNG page. The
 * options are read first, because they name the folder to load; gatherGroups then has the library
 * draw the matching drawings and copies them, with effects applied, into groups. SheetLayout takes
 * one group at a time and keeps a cursor and the lowest edge drawn so far, which decide where the
 * next row goes. Its finish() comes last, as it measures what has been drawn.
 */
#include "assetc/art/contact_sheet.hpp"

#include <fnmatch.h>

#include <algorithm>
#include <iostream>

#include "assetc/art/effects.hpp"
#include "assetc/art/label.hpp"
#include "assetc/art/library.hpp"
#include "assetc/art/png.hpp"
#include "assetc/common/files.hpp"

namespace assetc::art {

namespace {

constexpr int Gap = 6;
constexpr int LabelHeight = 13;
constexpr Colour Paper{236, 236, 240, 255};
constexpr Colour LabelInk{20, 20, 30, 255};
constexpr Colour MarkInk{255, 0, 200, 150};

struct Options {
    std::string folder = "assets/art";
    std::string background = "C";
    int zoom = 4;
    int width = 1600;
    bool packsRows = false;
    bool trims = false;
    Box mark;
    Words effects;
};

Options readOptions(std::span<const std::string> words) {
    Options options;
    for (const std::string& word : words) {
        // Without a '=', find() gives npos, and npos + 1 is 0, so this is then the whole word; the
        // branches that use it have matched a '='.
        const std::string value = word.substr(word.find('=') + 1);
        if (word.starts_with("from=")) {
            options.folder = value;
        } else if (word.starts_with("bg=")) {
            options.background = value;
        } else if (word.starts_with("zoom=")) {
            // At least 1, because drawCell divides by the zoom.
            options.zoom = std::max(1, readInt(value));
        } else if (word.starts_with("width=")) {
            options.width = readInt(value);
        } else if (word.starts_with("mark=")) {
            const std::vector<int> numbers = readInts(value, 4, 4);
            options.mark = {numbers[0], numbers[1], numbers[2], numbers[3]};
        } else if (word == "pack") {
            options.packsRows = true;
        } else if (word == "trim") {
            options.trims = true;
        } else if (isEffect(word)) {
            options.effects.push_back(word);
        } else {
            throw Fault("unknown option " + quote(word));
        }
    }
    return options;
}

/// A pattern is the start of a frame's name, "file.part", or "file.art" for all the frames of a source.
bool matches(const Drawing& drawing, const std::string& pattern) {
    const auto fits = [](const std::string& glob, const std::string& text) {
        return fnmatch(glob.c_str(), text.c_str(), 0) == 0;
    };
    const std::string path = "/" + drawing.scope.files.front()->path;
    const std::size_t dot = pattern.rfind('.');
    if (dot == std::string::npos) return drawing.isFrame && fits(pattern + "*", drawing.name);
    if (!fits("*/" + pattern.substr(0, dot) + ".art", path)) return false;
    // So "hero.art" takes the frames of that source, and "hero.arm" its non-frame drawing named
    // arm, with no '*' added as there is for frame names.
    return pattern.ends_with(".art") ? drawing.isFrame
                                     : !drawing.isFrame && fits(pattern.substr(dot + 1), drawing.name);
}

/// The frames of one clip, or one still.
struct Group {
    std::string name;
    std::vector<Picture> pictures;
};

std::vector<Group> gatherGroups(Library& library, const std::string& patterns, const Options& options) {
    std::vector<Drawing*> wanted;
    for (const std::string& pattern : split(patterns, ',')) {
        const std::size_t before = wanted.size();
        for (Drawing& drawing : library.drawings()) {
            if (matches(drawing, pattern)) wanted.push_back(&drawing);
        }
        if (wanted.size() == before) throw Fault("nothing matches " + quote(pattern));
    }
    library.drawAll(wanted);

    std::vector<Group> groups;
    for (const Drawing* drawing : wanted) {
        const std::string name = drawing->clip.empty() ? drawing->name : drawing->clip;
        // Only the last group is looked at, so a clip's frames must follow one another to share a
        // group; a still starts a new one each time.
        if (groups.empty() || groups.back().name != name || drawing->clip.empty()) groups.push_back({name});
        Picture& picture = groups.back().pictures.emplace_back(*drawing->picture);
        for (const std::string& effect : options.effects) picture = applyEffect(effect, picture, drawing->scope);
    }
    return groups;
}

/// Lays groups out from left to right, and from top to bottom.
class SheetLayout {
public:
    SheetLayout(const Options& options, Colour background) : options(options), background(background) {}

    void add(const Group& group) {
        Box shown;
        for (const Picture& picture : group.pictures) {
            // One box for the whole group keeps its frames aligned with each other. Without "trim"
            // it takes in the canvas as well as pixels drawn outside it.
            shown = shown.united(picture.drawnBounds().grown(options.trims ? 1 : 0));
            if (!options.trims) shown = shown.united(picture.box);
        }
        const Box& canvas = group.pictures.front().box;
        std::string label = group.name + " " + std::to_string(canvas.width) + "x" + std::to_string(canvas.height);
        const int labelWidth = labelWidthOf(label);
        const int stride = shown.width * options.zoom + Gap;
        const bool ownsRow = group.pictures.size() > 1 && !options.packsRows;
        if (ownsRow || !hasRoomFor(std::max(labelWidth, stride * int(group.pictures.size())))) startRow();

        writeLabel(sheet, cursor, label, LabelInk);
        const int labelEnd = cursor.x + labelWidth + Gap;
        for (const Picture& picture : group.pictures) {
            // A cell wider than the page is still drawn. Before the first cell this may repeat the
            // startRow() above, but bottom moves only in drawCell, so the cursor lands on the same
            // spot and the label stays above its cell.
            if (!hasRoomFor(stride)) startRow();
            drawCell(picture, shown);
            cursor.x += stride;
        }
        // Steps past a label wider than its cells: from x 6, with a stride of 70 and a label of
        // 90, the next group starts at max(76, 102) + 6 = 108.
        cursor.x = std::max(cursor.x, labelEnd) + Gap;
        if (ownsRow) startRow();
    }

    Picture finish() const {
        // The sheet is never given a size, so the page is cut to what was drawn, plus a gap at the
        // right and bottom; the cursor's start leaves the other two gaps.
        const Box drawn = sheet.drawnBounds();
        Picture page({0, 0, drawn.right() + Gap, drawn.bottom() + Gap});
        page.box.forEachPixel([&](Pixel p) { page.set(p, sheet.at(p).over(Paper)); });
        return page;
    }

private:
    bool hasRoomFor(int width) const { return cursor.x + width <= options.width; }
    void startRow() { cursor = {Gap, bottom + Gap}; }

    void drawCell(const Picture& picture, const Box& shown) {
        const int zoom = options.zoom;
        const Box& mark = options.mark;
        const Box markLine{(mark.x - shown.x) * zoom, (mark.y - shown.y) * zoom, mark.width * zoom, mark.height * zoom};
        const Pixel corner = cursor + Pixel{0, LabelHeight};
        Box{0, 0, shown.width * zoom, shown.height * zoom}.forEachPixel([&](Pixel p) {
            // Dividing by the zoom repeats each source pixel: at zoom 4, columns 0 to 3 read
            // source column 0 and columns 4 to 7 read column 1.
            const Colour colour = picture.at(shown.corner() + Pixel{p.x / zoom, p.y / zoom}).over(background);
            // Inside the mark's box but not inside the same box shrunk by one, which leaves a line
            // one page pixel thick whatever the zoom.
            const bool isMarked = markLine.contains(p) && !markLine.grown(-1).contains(p);
            sheet.set(corner + p, isMarked ? MarkInk.over(colour) : colour);
        });
        bottom = std::max(bottom, corner.y + shown.height * zoom);
    }

    const Options& options;
    Colour background;
    Picture sheet;
    Pixel cursor{Gap, Gap};
    int bottom = 0;
};

}  // namespace

// The patterns come from arguments[0] and the output path from arguments[1], so the caller must
// pass at least two arguments.
void writeContactSheet(const Arguments& arguments) {
    const Options options = readOptions(std::span(arguments).subspan(2));
    Library library = Library::load(options.folder);
    SheetLayout layout(options, library.sharedScope().colour(options.background));
    for (const Group& group : gatherGroups(library, arguments[0], options)) layout.add(group);
    const Picture page = layout.finish();
    writeFile(arguments[1], encodePng(page));
    std::cout << arguments[1] << ": " << page.box.width << "x" << page.box.height << '\n';
}

}  // namespace assetc::art
