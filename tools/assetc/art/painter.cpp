/*
 * Draws one picture by running steps against a canvas. walk calls runStep, which gets a picture
 * from a shape, a part, a row or a group and hands it to place; place applies the effects among
 * the options and lays the result on the canvas. A group runs in a Painter of its own, so its
 * steps see just its own pixels. Parts come from the Library, which may start another Painter to
 * draw them. Without a given size, the canvas box grows with what is placed.
 */
#include "assetc/art/painter.hpp"

#include <algorithm>
#include <array>

#include "assetc/art/effects.hpp"
#include "assetc/art/library.hpp"
#include "assetc/art/shapes.hpp"

namespace assetc::art {

namespace {

constexpr std::array Keywords{"grid", "group", "row", "fill", "for", "if", "set", "-"};

/// Where a picture goes, and what it does to the pixels that are there.
struct Placement {
    enum class Mode { Over, Behind, Inside, Erase, Mask };

    std::vector<Pixel> positions;
    int copies = 1;
    Pixel stride;
    bool isCentred = false;
    Mode mode = Mode::Over;
    /// If there are any, only pixels of these colours are touched.
    Ramp onlyOn;

    void read(const std::string& word, const Scope& scope) {
        static const std::map<std::string, Mode> Modes{
            {"behind", Mode::Behind}, {"inside", Mode::Inside}, {"erase", Mode::Erase}, {"mask", Mode::Mask}};
        const std::string value = word.substr(word.find('=') + 1);
        if (isPosition(word)) {
            positions.push_back(readPosition(word));
        } else if (Modes.contains(word)) {
            mode = Modes.at(word);
        } else if (word == "centre") {
            isCentred = true;
        } else if (word.starts_with("on=")) {
            onlyOn = scope.ramp(value);
        } else if (word.starts_with("repeat=")) {
            const std::vector<int> numbers = readInts(value, 3, 3);
            copies = numbers[0];
            stride = {numbers[1], numbers[2]};
        } else {
            throw Fault(quote(word) + " is neither a position, an effect nor a way of placing");
        }
    }

    Colour combine(Colour laid, Colour present) const {
        if (!onlyOn.empty() && std::ranges::count(onlyOn, present) == 0) return present;
        switch (mode) {
            case Mode::Over: return laid.over(present);
            case Mode::Behind: return present.over(laid);
            case Mode::Inside: return present.isClear() ? present : laid.over(present);
            case Mode::Erase: return {};
            // place lays a mask on a blank picture, so the canvas pixels returned here survive and
            // all others go.
            case Mode::Mask: return present;
        }
        return present;
    }

    // Each position gets every copy: 10,5 with repeat=3,8,0 gives 10,5 then 18,5 and 26,5. With no
    // position, a single default Pixel stands in. Centring subtracts half the box, rounded down.
    std::vector<Pixel> offsetsFor(const Box& box) const {
        const Pixel anchor = isCentred ? box.corner() + Pixel{box.width / 2, box.height / 2} : Pixel{};
        std::vector<Pixel> offsets;
        for (const Pixel position : positions.empty() ? std::vector<Pixel>(1) : positions) {
            for (int i = 0; i < copies; ++i) offsets.push_back(position - anchor + Pixel{i * stride.x, i * stride.y});
        }
        return offsets;
    }
};

}  // namespace

Painter::Painter(Library& library, std::optional<Box> size)
    : library(library), hasSize(size.has_value()), canvas(size.value_or(Box{})) {}

// The scope is taken by value, so what the steps change in it does not reach the caller.
void Painter::run(std::span<const Step> steps, Scope scope) {
    walk(steps, scope, visitor());
}

// Effects change the picture in the order written, and all of them before it is laid, so a centred
// picture is measured by its final box.
void Painter::place(Picture picture, const Words& options, const Scope& scope) {
    Placement placement;
    for (const std::string& word : options) {
        if (isEffect(word)) {
            picture = applyEffect(word, picture, scope);
        } else {
            placement.read(word, scope);
        }
    }
    const bool addsPixels = placement.mode == Placement::Mode::Over || placement.mode == Placement::Mode::Behind;
    Picture masked;
    masked.box = canvas.box;
    Picture& target = placement.mode == Placement::Mode::Mask ? masked : canvas;
    for (const Pixel offset : placement.offsetsFor(picture.box)) {
        picture.forEachDrawn(
            [&](Pixel p, Colour colour) { target.set(p + offset, placement.combine(colour, canvas.at(p + offset))); });
        // The whole box counts, blank margins included. Modes that add no pixels leave the size
        // alone.
        if (!hasSize && addsPixels) canvas.box = canvas.box.united(picture.box.moved(offset));
    }
    if (&target == &masked) canvas = std::move(masked);
}

void Painter::runStep(const Step& step, const Words& words, Scope& scope) {
    const std::string& name = words.front();
    Words arguments(words.begin() + 1, words.end());
    // These handle their own body, which must not be walked again on this canvas below.
    if (name == "group" || name == "grid") return runGroup(step, words, scope);

    if (isEffect(name)) {
        runEffect(words, scope);
    } else if (isShape(name)) {
        place(drawShape(name, arguments, scope), arguments, scope);
    } else if (name == "fill") {
        if (arguments.empty()) throw Fault("expected: fill COLOURS");
        const auto text = [](int a, char between, int b) { return std::to_string(a) + between + std::to_string(b); };
        const Box box = canvas.box;
        // A fill is a rect over the whole canvas: for a 16x8 canvas at the origin, "0,0" and
        // "16x8" go in front of the colours.
        arguments.insert(arguments.begin(), {text(box.x, ',', box.y), text(box.width, 'x', box.height)});
        if (std::ranges::none_of(arguments, [](auto& word) { return word.starts_with("light="); })) {
            arguments.push_back("light=top");
        }
        place(drawShape("rect", arguments, scope), arguments, scope);
    } else if (name == "row") {
        // rowOfParts removes the gap and the names. place takes the options by reference and reads
        // them after that, so it sees only the rest.
        place(rowOfParts(arguments, scope), arguments, scope);
    } else if (const auto called = library.findTemplate(name, scope)) {
        called->call(step, words, scope, visitor());
    } else if (name != "-") {
        // place takes the picture by value, so effects work on a copy and the one the Library
        // keeps stays as it is.
        place(library.pictureOf(library.findDrawing(name, scope)), arguments, scope);
    }
    walk(step.body, scope, visitor());
}

/// A group or a grid is drawn and finished on its own, and then placed like a part.
void Painter::runGroup(const Step& step, Words options, const Scope& scope) {
    const bool isGrid = options.front() == "grid";
    options.erase(options.begin());
    Painter group(library, takeSize(options));
    if (isGrid) {
        std::vector<Picture> grids = readGrids(step.body, scope);
        if (grids.size() != 1) throw Fault("a grid inside a picture stands alone: its rows hold no spaces");
        group.place(std::move(grids.front()), {}, scope);
    } else {
        group.run(step.body, scope);
    }
    // The finishing steps run before the group is placed, so they cannot touch the canvas around
    // it.
    group.run(step.finish, scope);
    place(group.take(), options, scope);
}

/// As a step of its own, an effect works on all that is drawn so far, and may be written with spaces: "rim w 0,-1".
void Painter::runEffect(const Words& words, const Scope& scope) {
    // When every word is an effect by itself, each is applied in turn. Otherwise the words join
    // into one, so "rim w 0,-1" becomes "rim=w,0,-1"; swap goes this way even if its arguments
    // look like effects.
    if (std::ranges::all_of(words, isEffect) && words.front() != "swap") {
        for (const std::string& word : words) canvas = applyEffect(word, canvas, scope);
        return;
    }
    std::string effect = words.front();
    for (std::size_t i = 1; i < words.size(); ++i) effect.append(i == 1 ? "=" : ",").append(words[i]);
    canvas = applyEffect(effect, canvas, scope);
}

Picture Painter::rowOfParts(Words& arguments, const Scope& scope) {
    if (arguments.size() < 2) throw Fault("expected: row GAP PART,PART...");
    const int gap = readInt(arguments[0]);
    Picture row;
    int x = 0;
    for (const std::string& name : split(arguments[1], ',')) {
        const Picture& part = library.pictureOf(library.findDrawing(name, scope));
        // Each part's box starts at x whatever its own origin, while its vertical position is
        // kept. Widths 5 and 3 with a gap of 1 put the second part at 6 and make the row 9 wide.
        const Pixel offset{x - part.box.x, 0};
        row.draw(part, offset);
        row.box = row.box.united(part.box.moved(offset));
        x += part.box.width + gap;
    }
    arguments.erase(arguments.begin(), arguments.begin() + 2);
    return row;
}

StepVisitor Painter::visitor() {
    return std::bind_front(&Painter::runStep, this);
}

std::optional<Box> takeSize(Words& words) {
    // Takes out just the first size word; without one, the words stay as they are.
    const auto found = std::ranges::find_if(words, isSize);
    if (found == words.end()) return std::nullopt;
    const Box size = readSize(*found);
    words.erase(found);
    return size;
}

bool isKeyword(std::string_view word) {
    return isEffect(word) || isShape(word) || std::ranges::count(Keywords, word) > 0;
}

}  // namespace assetc::art
