/*
 * Makes a new picture from a given one for each effect word. applyEffect looks the word's name up
 * in the Effects table, puts the picture, the text after the '=' and the scope into a Use, and
 * calls the function listed there; a word with no known name is tried as a colour swap. Many
 * effects go through moveEach, which changes where drawn pixels lie, or paintEach, which changes
 * their colours. Pixels may lie outside a picture's box: shift can push them there, crop removes
 * them and wrap folds them back in.
 */
#include "assetc/art/effects.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "assetc/art/lighting.hpp"
#include "base/geometry.hpp"
#include "base/numbers.hpp"

namespace assetc::art {

namespace {

// The first four share a side with the pixel and the last four only a corner; SideNeighbours
// relies on that order.
constexpr std::array<Pixel, 8> Neighbours{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};
constexpr auto SideNeighbours = std::span(Neighbours).first<4>();

/// What an effect is given: the picture, and the text after its '='.
struct Use {
    const Picture& picture;
    std::string_view value;
    const Scope& scope;
};

// The box becomes the result's canvas but does not clip, so pixels may land outside it. Where two
// land on one spot, the later one stays.
template <class Where>
Picture moveEach(const Picture& picture, Box box, Where where) {
    Picture result(box);
    picture.forEachDrawn([&](Pixel p, Colour colour) { result.set(where(p), colour); });
    return result;
}

// Visits drawn pixels only, so a paint function can recolour or clear a pixel but not add one.
template <class Paint>
Picture paintEach(const Picture& picture, Paint paint) {
    Picture result(picture.box);
    picture.forEachDrawn([&](Pixel p, Colour colour) { result.set(p, paint(p, colour)); });
    return result;
}

// The second % is needed because % keeps the sign of a negative value: for -1 in 0 to 15, -1 % 16
// is -1, and adding 16 gives 15. The length must not be 0.
int wrapInto(int value, int start, int length) {
    return start + ((value - start) % length + length) % length;
}

/// Reads "COLOUR,DX,DY".
std::pair<Colour, Pixel> readColourAndOffset(const Use& use) {
    if (use.value.size() < 2 || use.value[1] != ',') throw Fault("expected COLOUR,DX,DY, not " + quote(use.value));
    return {use.scope.colour(use.value[0]), readPosition(use.value.substr(2))};
}

Picture flipX(const Use& use) {
    const Box box = use.picture.box;
    return moveEach(use.picture, box, [&](Pixel p) { return Pixel{box.x + box.right() - 1 - p.x, p.y}; });
}

Picture flipY(const Use& use) {
    const Box box = use.picture.box;
    return moveEach(use.picture, box, [&](Pixel p) { return Pixel{p.x, box.y + box.bottom() - 1 - p.y}; });
}

Picture turn(const Use& use) {
    Picture result = use.picture;
    // Reduced to 0 to 3 quarter turns clockwise, so -1 becomes 3. In a 3x2 box at 0,0 one turn
    // takes the top right pixel 2,0 to 1,2, the bottom right of a 2x3 box.
    for (int turns = wrapInto(readInt(use.value), 0, 4); turns > 0; --turns) {
        const Box box = result.box;
        result = moveEach(result, {box.x, box.y, box.height, box.width}, [&](Pixel p) {
            return box.corner() + Pixel{box.bottom() - 1 - p.y, p.x - box.x};
        });
    }
    return result;
}

Picture mirror(const Use& use) {
    const int shared = use.value.empty() ? 0 : readInt(use.value);
    Picture result = flipX(use);
    // The shared columns overlap: a picture 8 wide with 1 shared is moved by 7, which makes 15
    // columns. The original is painted afterwards, so it wins where both have a pixel.
    result.move({result.box.width - shared, 0});
    use.picture.forEachDrawn([&](Pixel p, Colour colour) { result.set(p, colour); });
    result.box = result.box.united(use.picture.box);
    return result;
}

Picture rotate(const Use& use) {
    const std::vector<double> numbers = readNumbers(use.value, 1, 3);
    const Box box = use.picture.box;
    if (numbers.size() == 2) throw Fault("expected rotate=DEGREES or rotate=DEGREES,X,Y");
    const Point pivot =
        numbers.size() == 3 ? Point{numbers[1], numbers[2]} : Point{box.x + box.width / 2.0, box.y + box.height / 2.0};
    const double sine = std::sin(numbers[0] * Pi / 180);
    const double cosine = std::cos(numbers[0] * Pi / 180);

    double reach = 0;
    // Finds how far the drawing extends from the pivot, as turning cannot carry it further; the 3
    // added below allows for rounding and a pixel's own size.
    use.picture.forEachDrawn([&](Pixel p, Colour) { reach = std::max(reach, distance(pivot, Point(p.x, p.y))); });
    Picture result(box);
    Box{floorToInt(pivot.x), floorToInt(pivot.y), 1, 1}.grown(truncToInt(reach) + 3).forEachPixel([&](Pixel p) {
        // Works backwards, asking which source pixel each target pixel's centre came from; moving
        // source pixels forwards could leave holes. At 90 degrees an arm to the right reads from
        // above the pivot, so positive angles turn clockwise.
        const Point arm = Point{p.x + 0.5, p.y + 0.5} - pivot;
        const Point from = pivot + Point{arm.x * cosine + arm.y * sine, arm.y * cosine - arm.x * sine};
        result.set(p, use.picture.at({floorToInt(from.x), floorToInt(from.y)}));
    });
    return result;
}

Picture scale(const Use& use) {
    const std::vector<double> factors = readNumbers(use.value, 1, 2);
    if (std::ranges::min(factors) <= 0) throw Fault("a scale must be above 0");
    const Box box = use.picture.box;
    const auto scaled = [&](Pixel p) {
        return box.corner() +
               Pixel{roundToInt((p.x - box.x) * factors.front()), roundToInt((p.y - box.y) * factors.back())};
    };
    const auto between = [](Pixel from, Pixel to) { return Box{from.x, from.y, to.x - from.x, to.y - from.y}; };
    Picture result(between(box.corner(), scaled({box.right(), box.bottom()})));
    use.picture.forEachDrawn([&](Pixel p, Colour colour) {
        // Fills the box between a pixel's rounded corner and the next one's, so neighbours meet
        // without gap or overlap. At 1.5 the edges 0, 1, 2 become 0, 2, 3; at 0.4 the first
        // pixel's edges both round to 0 and it vanishes.
        between(scaled(p), scaled(p + Pixel{1, 1})).forEachPixel([&](Pixel q) { result.set(q, colour); });
    });
    return result;
}

Picture shift(const Use& use) {
    const Pixel by = readPosition(use.value);
    return moveEach(use.picture, use.picture.box, [&](Pixel p) { return p + by; });
}

Picture lean(const Use& use) {
    const Box box = use.picture.box;
    // The bottom row stays put and the top row moves by the full value: 4 over a height of 9 gives
    // 0.5 a row. The max() avoids dividing by 0 when the height is 1.
    const double slope = evaluate(use.value) / std::max(1, box.height - 1);
    return moveEach(use.picture, box, [&](Pixel p) {
        return p + Pixel{roundToInt((box.bottom() - 1 - p.y) * slope), 0};
    });
}

/// Slides each row sideways, or each column up and down, along a sine.
template <bool SlidesRows>
Picture wave(const Use& use) {
    const std::vector<double> numbers = readNumbers(use.value, 3, 3);
    if (numbers[1] == 0) throw Fault("a wave's length cannot be 0");
    return moveEach(use.picture, use.picture.box, [&](Pixel p) {
        // The numbers are height, length and phase: for "2,8,0" in wavex, row 2 is a quarter along
        // the wave and slides 2 to the right, and row 6 slides 2 to the left.
        const double angle = 2 * Pi * ((SlidesRows ? p.y : p.x) + numbers[2]) / numbers[1];
        const int slide = roundToInt(numbers[0] * std::sin(angle));
        return p + (SlidesRows ? Pixel{slide, 0} : Pixel{0, slide});
    });
}

// Clears what lies outside the kept box but leaves the canvas its size. With no value it keeps the
// canvas, which removes only the pixels beyond it; wrap uses it that way.
Picture crop(const Use& use) {
    Box kept = use.picture.box;
    if (!use.value.empty()) {
        const std::vector<int> numbers = readInts(use.value, 4, 4);
        kept = {numbers[0], numbers[1], numbers[2], numbers[3]};
    }
    return paintEach(use.picture, [&](Pixel p, Colour colour) { return kept.contains(p) ? colour : Colour{}; });
}

Picture cut(const Use& use) {
    // Read before crop is called, because crop also accepts an empty value, while cut needs the
    // four numbers to move and size the result.
    const std::vector<int> numbers = readInts(use.value, 4, 4);
    Picture result = crop(use);
    result.move({-numbers[0], -numbers[1]});
    result.box = {0, 0, numbers[2], numbers[3]};
    return result;
}

Picture wrap(const Use& use) {
    const Box box = use.picture.box;
    if (box.isEmpty()) return use.picture;
    Picture result = crop({use.picture, "", use.scope});
    use.picture.forEachDrawn([&](Pixel p, Colour colour) {
        const Pixel to{use.value == "y" ? p.x : wrapInto(p.x, box.x, box.width),
                       use.value == "x" ? p.y : wrapInto(p.y, box.y, box.height)};
        // Only pixels from outside are folded in, replacing what is there: with 16 columns from 0,
        // column 17 lands on 1. With "x", a pixel above or below the canvas fails the second test
        // and is dropped.
        if (!box.contains(p) && box.contains(to)) result.set(to, colour);
    });
    return result;
}

Picture tile(const Use& use) {
    const Box box = use.picture.box;
    if (box.isEmpty()) throw Fault("there is nothing to tile");
    Picture result(readSize(use.value).moved(box.corner()));
    result.box.forEachPixel([&](Pixel p) {
        result.set(p, use.picture.at({wrapInto(p.x, box.x, box.width), wrapInto(p.y, box.y, box.height)}));
    });
    return result;
}

Picture surround(const Picture& picture, Colour ink, std::span<const Pixel> offsets) {
    Picture result = picture;
    picture.forEachDrawn([&](Pixel p, Colour) {
        for (const Pixel offset : offsets) {
            // Ink goes only where the original has nothing, so the picture itself stays intact.
            // The box does not grow, so ink around art at the canvas edge falls outside it.
            if (!picture.isDrawn(p + offset)) result.set(p + offset, ink);
        }
    });
    return result;
}

Picture outline(const Use& use) {
    return surround(use.picture, use.scope.colour(use.value), SideNeighbours);
}

Picture border(const Use& use) {
    return surround(use.picture, use.scope.colour(use.value), Neighbours);
}

Picture shadow(const Use& use) {
    const auto [ink, offset] = readColourAndOffset(use);
    return surround(use.picture, ink, {&offset, 1});
}

Picture rim(const Use& use) {
    const auto edge = readColourAndOffset(use);
    return paintEach(use.picture, [&](Pixel p, Colour colour) {
        // Recolours a pixel if the spot at the offset from it is empty: with 0,-1 that is the
        // drawing's top edge.
        return use.picture.isDrawn(p + edge.second) ? colour : edge.first;
    });
}

Picture hollow(const Use& use) {
    const int width = use.value.empty() ? 1 : readInt(use.value);
    return paintEach(use.picture, [&](Pixel p, Colour colour) {
        bool isNearEdge = false;
        // The distance is compared squared: a corner neighbour is 1 + 1 = 2 away, so width 1 looks
        // only at the four sides, while width 2 takes in corners, since 2 <= 4.
        Box{0, 0, 1, 1}.grown(width).forEachPixel(
            [&](Pixel d) { isNearEdge |= d.x * d.x + d.y * d.y <= width * width && !use.picture.isDrawn(p + d); });
        return isNearEdge ? colour : Colour{};
    });
}

Picture tint(const Use& use) {
    const Colour ink = use.scope.colour(use.value);
    return paintEach(use.picture, [&](Pixel, Colour colour) {
        // Blends onto an opaque copy, so that the ink's own alpha sets the strength, then puts the
        // pixel's alpha back to keep soft edges.
        Colour tinted = ink.over({colour.red, colour.green, colour.blue, 255});
        tinted.alpha = colour.alpha;
        return tinted;
    });
}

Picture alpha(const Use& use) {
    const int percent = std::clamp(readInt(use.value), 0, 100);
    return paintEach(use.picture, [&](Pixel, Colour colour) {
        colour.alpha = std::uint8_t(colour.alpha * percent / 100);
        return colour;
    });
}

Picture dither(const Use& use) {
    return paintEach(use.picture, [](Pixel p, Colour colour) { return (p.x + p.y) % 2 == 0 ? colour : Colour{}; });
}

Picture lit(const Use& use) {
    const Words values = split(use.value, ',');
    Lighting lighting;
    if (values.size() > 1) lighting.style = readLightingStyle(values[1]);
    if (values.size() > 2) lighting.depth = readInt(values[2]);
    if (values.size() > 3) lighting.waviness = evaluate(values[3]);
    return light(use.picture, use.scope.ramp(values[0]), lighting);
}

Picture swapColours(const Use& use) {
    const Words sides = split(use.value, '>');
    if (sides.size() != 2 || sides[0].size() != sides[1].size()) {
        throw Fault("the swap " + quote(use.value) + " needs as many letters after its '>' as before");
    }
    const Ramp from = use.scope.ramp(sides[0]);
    const Ramp to = use.scope.ramp(sides[1]);
    return paintEach(use.picture, [&](Pixel, Colour colour) {
        // Each pixel is looked up once, by its old colour, so "ab>ba" exchanges two colours. The
        // check on equal lengths is what lets a position in one ramp serve as an index into the
        // other.
        const auto found = std::ranges::find(from, colour);
        return found == from.end() ? colour : to[found - from.begin()];
    });
}

struct Effect {
    std::string_view name;
    Picture (*apply)(const Use&);
};

constexpr Effect Effects[] = {
    {"flipx", flipX},   {"flipy", flipY},   {"turn", turn}, {"mirror", mirror},    {"rotate", rotate},
    {"scale", scale},   {"shift", shift},   {"lean", lean}, {"wavex", wave<true>}, {"wavey", wave<false>},
    {"crop", crop},     {"cut", cut},       {"wrap", wrap}, {"tile", tile},        {"outline", outline},
    {"border", border}, {"shadow", shadow}, {"rim", rim},   {"hollow", hollow},    {"tint", tint},
    {"alpha", alpha},   {"dither", dither}, {"lit", lit},   {"swap", swapColours},
};

const Effect* findEffect(std::string_view word) {
    const auto found = std::ranges::find(Effects, word.substr(0, word.find('=')), &Effect::name);
    return found == std::end(Effects) ? nullptr : found;
}

}  // namespace

bool isEffect(std::string_view word) {
    return findEffect(word) || word.find('>') != std::string_view::npos;
}

Picture applyEffect(std::string_view word, const Picture& picture, const Scope& scope) {
    const Effect* effect = findEffect(word);
    if (!effect) return swapColours({picture, word, scope});
    // The min() covers a word without '=': "flipx" has 5 letters, so substr(6) would throw, while
    // substr(5) gives an empty value. For "outline=k" the value starts at 8 and is "k".
    return effect->apply({picture, word.substr(std::min(word.size(), effect->name.size() + 1)), scope});
}

}  // namespace assetc::art
