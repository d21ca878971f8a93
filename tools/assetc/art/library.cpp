/*
 * Turns the parsed art sources into named drawings, and paints each one when it is first asked
 * for. The constructor parses every file and collects its templates, then walks the other
 * top-level steps through declare, which passes finished records to add. Painting goes from
 * pictureOf to paint to a Painter, which comes back to findDrawing and pictureOf for the parts it
 * needs. Files and drawings sit in deques, which leave their elements in place as they grow,
 * because maps and scopes keep pointers to them.
 */
#include "assetc/art/library.hpp"

#include <algorithm>
#include <charconv>
#include <ranges>
#include <set>

#include "assetc/art/effects.hpp"
#include "assetc/art/painter.hpp"
#include "assetc/common/files.hpp"

namespace assetc::art {

namespace {

constexpr std::size_t Letters = 26;
/// Parts are made of parts a few deep; this bound keeps the compiler's stack far from its end.
constexpr int DeepestParts = 64;

/// "a", "b"..., or "aa", "ab"... in a long clip, so that name order is play order.
std::string frameLetters(std::size_t index, std::size_t count) {
    // Index 27 of 30 gives "bb". From index 676 on, the first letter would run past 'z' to '{',
    // which checkName then refuses.
    const char last = char('a' + index % Letters);
    return count <= Letters ? std::string{last} : std::string{char('a' + index / Letters), last};
}

template <class Map>
auto valuesAt(const Map& map, const std::string& key) {
    const auto [first, last] = map.equal_range(key);
    return std::ranges::subrange(first, last) | std::views::values;
}

void checkName(const std::string& name) {
    // The parameter is an unsigned char because isalnum is undefined for negative values. A dot is
    // not allowed, since resolve splits a name at its first dot.
    const auto isNameLetter = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
    if (isKeyword(name)) throw Fault(quote(name) + " is a word of the format, and cannot be a name");
    if (name.empty() || !std::ranges::all_of(name, isNameLetter)) throw Fault(quote(name) + " cannot be a name");
}

// Runs for all files before anything is declared, so a step may call a template defined further
// down or in another file. The map keeps pointers into file.steps.
void collectTemplates(SourceFile& file) {
    for (const Step& step : file.steps) {
        const Words words = splitWords(step.text);
        if (words.front() != "def") continue;
        Scope{}.blame(step, [&] {
            if (words.size() < 2) throw Fault("expected: def NAME PARAMETER...");
            checkName(words[1]);
            if (!file.templates.emplace(words[1], &step).second) throw Fault(quote(words[1]) + " is named twice");
        });
    }
}

Colour readHexColour(std::string hex) {
    // Six digits mean an opaque colour: "ff8000" becomes "ff8000ff", read as the bytes 255, 128, 0
    // and 255. from_chars stops at the first character that is no hex digit, so the end pointer
    // tells whether all eight were read.
    if (hex.size() == 6) hex += "ff";
    std::uint32_t bits = 0;
    if (hex.size() != 8 || std::from_chars(hex.data(), hex.data() + 8, bits, 16).ptr != hex.data() + 8) {
        throw Fault("expected RRGGBB or RRGGBBAA, not " + quote(hex));
    }
    return {std::uint8_t(bits >> 24), std::uint8_t(bits >> 16), std::uint8_t(bits >> 8), std::uint8_t(bits)};
}

void declareColours(const Words& words, const Scope& scope) {
    if (words.size() < 3 || words.size() % 2 == 0) throw Fault("expected: colour LETTER RRGGBB..., without a '#'");
    for (std::size_t i = 1; i < words.size(); i += 2) {
        const char letter = words[i].front();
        if (words[i].size() != 1 || std::string_view(".,-=>").find(letter) != std::string_view::npos) {
            throw Fault(quote(words[i]) + " cannot stand for a colour");
        }
        // The palette is searched first, so no other file can give one of its letters a second
        // meaning. This relies on the constructor declaring the palette before the other files.
        if ((scope.palette && scope.palette->colours.contains(letter)) ||
            !scope.files.back()->colours.emplace(letter, readHexColour(words[i + 1])).second) {
            throw Fault("the letter " + quote(words[i]) + " already stands for a colour");
        }
    }
}

/// Reads "KEYWORD NAME [WxH]".
Drawing readHeader(const Step& step, Words words, const Scope& scope) {
    const std::optional<Box> size = takeSize(words);
    if (words.size() != 2) throw Fault("expected: " + words[0] + " NAME [WxH], and a ';' before any steps");
    return {.name = words[1], .isFrame = words[0] != "part", .header = &step, .scope = scope, .size = size};
}

/// A frame without a size is just large enough; one with a size must fit it.
void fitCanvas(Picture& picture, const Drawing& frame) {
    const Box drawn = picture.drawnBounds();
    if (!frame.size) {
        // The box at the origin keeps an empty frame at least 1x1, and keeps blank space before
        // the pixels: pixels at x 5 to 9 give a canvas 10 wide.
        const Box all = picture.box.united(drawn).united({0, 0, 1, 1});
        picture.box = all;
        picture.move({-all.x, -all.y});
        return;
    }
    picture.box = *frame.size;
    if (picture.box.united(drawn) == picture.box) return;
    const auto range = [](int first, int end) { return std::to_string(first) + ".." + std::to_string(end - 1); };
    throw Fault(quote(frame.name) + " has pixels off its " + std::to_string(picture.box.width) + "x" +
                std::to_string(picture.box.height) + " canvas: it covers x " + range(drawn.x, drawn.right()) + ", y " +
                range(drawn.y, drawn.bottom()) + " (end with 'crop' if that is meant)");
}

}  // namespace

Library::Library(const std::map<std::string, std::string>& sources) {
    std::vector<SourceFile*> order;
    for (const auto& [path, text] : sources) {
        SourceFile& file = files.emplace_back(SourceFile{path, parseSource(path, text)});
        const std::string stem = std::filesystem::path(path).stem().string();
        filesByStem.emplace(stem, &file);
        collectTemplates(file);
        const bool isPalette = stem == "palette" && !palette;
        if (isPalette) palette = &file;
        order.insert(isPalette ? order.begin() : order.end(), &file);
    }
    for (SourceFile* file : order) {
        Scope scope = sharedScope();
        scope.files = {file};
        for (const Step& step : file->steps) {
            if (splitWords(step.text).front() != "def")
                walk({&step, 1}, scope, std::bind_front(&Library::declare, this));
        }
    }
}

Library Library::load(const std::filesystem::path& folder) {
    std::map<std::string, std::string> sources;
    for (const auto& path : findFiles(folder, ".art")) sources[path.string()] = readFile(path);
    return Library(sources);
}

// Handles one step outside any picture. Clips, grids, parts and frames return early, because their
// bodies hold drawing steps or rows; for the other keywords the body holds more declarations,
// which come back here through walk.
void Library::declare(const Step& step, const Words& words, Scope& scope) {
    const std::string& keyword = words.front();
    const StepVisitor declareEach = std::bind_front(&Library::declare, this);
    if (keyword == "clip") return declareClip(step, words, scope);
    if (keyword == "grid" || keyword == "stills" || keyword == "strip") return declareGrids(step, words, scope);
    if (keyword == "part" || keyword == "frame") {
        Drawing drawing = readHeader(step, words, scope);
        drawing.steps = step.body;
        return add(std::move(drawing));
    }

    if (keyword == "colour") {
        declareColours(words, scope);
    } else if (keyword == "atlas") {
        if (words.size() != 2 || std::ranges::count(AtlasNames, words[1]) == 0) {
            throw Fault("the atlas is sprites, hud, intro, intro2, background or map");
        }
        scope.atlas = words[1];
    } else if (const auto called = findTemplate(keyword, scope)) {
        // The visitor decides what the template's steps mean: here they declare names, while
        // Painter::runStep passes a visitor that draws them.
        called->call(step, words, scope, declareEach);
    } else {
        throw Fault("expected part, frame, clip, grid, stills, strip, colour, atlas or a template, not " +
                    quote(keyword));
    }
    walk(step.body, scope, declareEach);
}

void Library::declareClip(const Step& step, const Words& words, const Scope& scope) {
    const Drawing shared = readHeader(step, words, scope);
    std::vector<Drawing> clip;
    Scope inner = scope;
    // Each line that walk visits becomes one frame with that line as its only step, and with a
    // copy of the scope as it is at that moment.
    walk(step.body, inner, [&](const Step& line, const Words&, Scope& lineScope) {
        clip.push_back(shared);
        clip.back().scope = lineScope;
        clip.back().steps = {&line, 1};
    });
    if (clip.empty()) throw Fault("a clip needs an indented line for each frame");
    // The frames are added only now because their letters depend on their number. Three lines
    // under a clip named run give runa, runb and runc.
    for (std::size_t i = 0; i < clip.size(); ++i) {
        clip[i].clip = shared.name;
        clip[i].name += frameLetters(i, clip.size());
        add(std::move(clip[i]));
    }
}

// The words after the keyword are a size, options and names in any order; the first row tells how
// many grids stand side by side. A strip takes one name and adds letters, while the others need a
// name for each grid, so "stills a b" goes with rows of two words.
void Library::declareGrids(const Step& step, const Words& words, const Scope& scope) {
    Drawing drawing{.isFrame = words[0] != "grid", .header = &step, .scope = scope};
    Words rest(words.begin() + 1, words.end());
    drawing.size = takeSize(rest);
    Words names;
    for (const std::string& word : rest) {
        (isPosition(word) || isEffect(word) ? drawing.gridOptions : names).push_back(word);
    }
    if (step.body.empty()) throw Fault("a grid needs indented rows below it");
    const std::size_t count = splitWords(step.body.front().text).size();
    const bool isStrip = words[0] == "strip";
    if (names.size() != (isStrip ? 1 : count)) {
        throw Fault(std::to_string(names.size()) + " names for " + std::to_string(count) + " grids" +
                    (drawing.gridOptions.empty() ? "" : " (" + quote(drawing.gridOptions[0]) + " is an option)"));
    }
    if (isStrip) drawing.clip = names[0];
    for (std::size_t i = 0; i < count; ++i) {
        drawing.name = isStrip ? names[0] + frameLetters(i, count) : names[i];
        drawing.gridIndex = i;
        add(drawing);
    }
}

// A name may occur once in a file, across templates and drawings, except that frames may share it
// if they go to different atlases. Frames are compared across all files, parts only within their
// own.
void Library::add(Drawing drawing) {
    checkName(drawing.name);
    SourceFile& file = *drawing.scope.files.front();
    const auto namedTwice = [&](const Step& first) {
        return Fault(quote(drawing.name) + " is named twice, first at " + first.place);
    };
    if (file.templates.contains(drawing.name)) throw namedTwice(*file.templates[drawing.name]);
    if (const auto twin = file.drawings.find(drawing.name); twin != file.drawings.end()) {
        if (!drawing.isFrame || !twin->second->isFrame) throw namedTwice(*twin->second->header);
    }
    for (const Drawing* twin : valuesAt(frames, drawing.name)) {
        if (drawing.isFrame && twin->scope.atlas == drawing.scope.atlas) throw namedTwice(*twin->header);
    }
    Drawing& added = allDrawings.emplace_back(std::move(drawing));
    file.drawings.emplace(added.name, &added);
    if (added.isFrame) frames.emplace(added.name, &added);
}

const Picture& Library::pictureOf(Drawing& drawing) {
    if (drawing.picture) return *drawing.picture;
    // Painting can come back here for the parts of a drawing, so a flag that is still set means a
    // part that leads to itself.
    if (drawing.isBeingDrawn) throw Fault(quote(drawing.name) + " is made of itself");
    if (partsBeingDrawn == DeepestParts) {
        throw Fault(quote(drawing.name) + " lies more than " + std::to_string(DeepestParts) + " parts deep");
    }
    drawing.isBeingDrawn = true;
    ++partsBeingDrawn;
    try {
        drawing.picture = drawing.scope.blame(*drawing.header, [&] { return paint(drawing); });
    } catch (const SourceError&) {
        // drawAll goes on after a fault, so the flag and the counter must be put back; otherwise
        // the next use of this drawing would be reported as made of itself.
        drawing.isBeingDrawn = false;
        --partsBeingDrawn;
        throw;
    }
    drawing.isBeingDrawn = false;
    --partsBeingDrawn;
    return *drawing.picture;
}

void Library::drawAll(std::span<Drawing* const> wanted) {
    constexpr std::size_t MostFaultsTold = 20;
    // Pictures that share a broken part can fail with the same message. The set drops repeats,
    // while message keeps the order in which the faults were met.
    std::set<std::string> faults;
    std::string message;
    for (Drawing* drawing : wanted) {
        try {
            pictureOf(*drawing);
        } catch (const SourceError& error) {
            if (faults.insert(error.what()).second) message.append(message.empty() ? "" : "\n").append(error.what());
            if (faults.size() == MostFaultsTold) break;
        }
    }
    if (!faults.empty()) throw SourceError(message);
}

// The grid comes first, then the steps, then the finishing steps, which so work on the whole
// picture. A clip's frames share its header, so its finish runs on each of them. The canvas is
// checked last, because a finishing crop may still remove pixels outside it; parts skip this
// check.
Picture Library::paint(const Drawing& drawing) {
    Painter painter(*this, drawing.size);
    if (drawing.gridIndex) {
        std::vector<Picture> grids = readGrids(drawing.header->body, drawing.scope);
        painter.place(std::move(grids.at(*drawing.gridIndex)), drawing.gridOptions, drawing.scope);
    }
    painter.run(drawing.steps, drawing.scope);
    painter.run(drawing.header->finish, drawing.scope);
    Picture picture = painter.take();
    if (drawing.isFrame) fitCanvas(picture, drawing);
    return picture;
}

std::map<std::string, std::string, std::less<>> Library::sourceFiles() const {
    std::map<std::string, std::string, std::less<>> sources;
    for (const Drawing& drawing : allDrawings) {
        const std::string& file = drawing.scope.files.front()->path;
        sources.emplace(drawing.name, file);
        if (!drawing.clip.empty()) sources.emplace(drawing.clip, file);
    }
    return sources;
}

// The files of the scope come first, in their order, and then frames of any file, with those of
// the scope's atlas preferred. A dotted name gets nothing from that second search, since no
// declared name holds a dot, and so ends in the fault.
Drawing& Library::findDrawing(const std::string& name, const Scope& scope) {
    const auto [searched, plainName] = resolve(name, scope);
    for (SourceFile* file : searched) {
        if (file->drawings.contains(plainName)) return *file->drawings[plainName];
    }
    const auto candidates = valuesAt(frames, name);
    if (candidates.empty()) throw Fault("unknown part, template or step " + quote(name));
    for (Drawing* frame : candidates) {
        if (frame->scope.atlas == scope.atlas) return *frame;
    }
    return *candidates.front();
}

std::optional<Template> Library::findTemplate(const std::string& name, const Scope& scope) {
    const auto [searched, plainName] = resolve(name, scope);
    for (SourceFile* file : searched) {
        // A drawing in a nearer file hides a template of the same name further on, so the search
        // ends without one.
        if (file->drawings.contains(plainName)) break;
        if (file->templates.contains(plainName)) return Template{file, file->templates[plainName]};
    }
    return std::nullopt;
}

// A dotted name such as hud/icon.window splits into the path hud/icon and the name window, and the
// stem icon finds the candidate files. Two files with one stem clash only when both know the name.
std::pair<std::vector<SourceFile*>, std::string> Library::resolve(const std::string& name, const Scope& scope) {
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos) return {scope.files, name};
    const std::string path = name.substr(0, dot);
    const std::string plainName = name.substr(dot + 1);
    std::vector<SourceFile*> found;
    for (SourceFile* file : valuesAt(filesByStem, path.substr(path.rfind('/') + 1))) {
        const bool knowsName = file->drawings.contains(plainName) || file->templates.contains(plainName);
        // The slash on both sides makes whole folder names match: hud/icon fits art/hud/icon.art
        // but not art/oldhud/icon.art.
        if (knowsName && ("/" + file->path).ends_with("/" + path + ".art")) found.push_back(file);
    }
    if (found.size() > 1) {
        throw Fault(quote(name) + " is in " + found[0]->path + " and in " + found[1]->path + ": put its folder first");
    }
    return {found, plainName};
}

}  // namespace assetc::art
