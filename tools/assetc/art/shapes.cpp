/*
 * Turns a shape's words into a shaded picture. `drawShape` takes the options out of the word list,
 * lets the function from the `Shapes` table take the geometry and return a mask, then reads the
 * colours and has `light` shade the mask. These share one list and remove what they use, so their
 * order matters and the words left over stay with the caller. Discs and boxes are filled by
 * `fillRounded`; paths are traced pixel by pixel, then stroked or filled.
 */
#include "assetc/art/shapes.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "assetc/art/lighting.hpp"
#include "base/geometry.hpp"
#include "base/numbers.hpp"

namespace assetc::art {

namespace {

constexpr Colour Ink{0, 0, 0, 255};
using Path = std::vector<Point>;

/// The words after a shape's name, which the shape takes as it needs them.
class ShapeWords {
public:
    // Holds the caller's list by reference, so a word taken here is gone for the caller too.
    ShapeWords(Words& words, std::string_view usage) : words(words), usage(usage) {}

    std::string next() {
        if (words.empty()) fail();
        std::string word = std::move(words.front());
        words.erase(words.begin());
        return word;
    }

    Point point() {
        if (words.empty() || !isPosition(words.front())) fail();
        const std::vector<double> numbers = readNumbers(next(), 2, 2);
        return {numbers[0], numbers[1]};
    }

    // Insists on `least` points, failing with the usage text if one is missing, then goes on for
    // as long as positions follow. The first other word, such as the colours, ends the path and
    // stays in the list.
    Path path(std::size_t least) {
        Path points;
        while (points.size() < least || (!words.empty() && isPosition(words.front()))) points.push_back(point());
        return points;
    }

    Box box() {
        const Point corner = point();
        return readSize(next()).moved({roundToInt(corner.x), roundToInt(corner.y)});
    }

    // Searches the whole list, so an option may also stand after the colours. Taking it out keeps
    // it from being read as one of the words in order.
    std::optional<std::string> option(const std::string& name) {
        const auto found = std::ranges::find_if(words, [&](auto& word) { return word.starts_with(name + "="); });
        if (found == words.end()) return std::nullopt;
        std::string value = found->substr(name.size() + 1);
        words.erase(found);
        return value;
    }

private:
    [[noreturn]] void fail() const { throw Fault("expected: " + std::string(usage)); }

    Words& words;
    std::string_view usage;
};

Pixel nearest(Point p) {
    return {roundToInt(p.x), roundToInt(p.y)};
}

/// Fills a box whose corners are quarters of an ellipse with these radii.
void fillRounded(Picture& mask, const Rect& area, Point radii) {
    // Two pixels more than the whole width, as both ends may lie within a pixel: from 1.5 and 3
    // wide, this covers pixels 1 to 5.
    const Box around{floorToInt(area.x), floorToInt(area.y), truncToInt(area.width) + 2, truncToInt(area.height) + 2};
    around.forEachPixel([&](Pixel p) {
        const Point centre{p.x + 0.5, p.y + 0.5};
        if (!area.contains(centre)) return;
        // How far the pixel's centre reaches into a corner's quarter ellipse, measured from that
        // ellipse's centre; 0 in the straight stretch between two corners.
        const double x = std::max({area.x + radii.x - centre.x, centre.x - area.right() + radii.x, 0.0});
        const double y = std::max({area.y + radii.y - centre.y, centre.y - area.bottom() + radii.y, 0.0});
        // A shade under 1, so that the smallest discs lose their corners too.
        constexpr double Edge = 0.995;
        // A disc 3 wide has radius 1.5, so its corner pixel lies 1 / 1.4 out both ways, which
        // makes 1.01 and leaves it clear. With radii of 0, both distances are 0 for pixels inside,
        // so a plain box fills up without reaching the division.
        if (x == 0 || y == 0 || std::hypot(x / (radii.x - 0.1), y / (radii.y - 0.1)) <= Edge) mask.set(p, Ink);
    });
}

void fillDisc(Picture& mask, Point centre, double radius) {
    fillRounded(mask, {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}, {radius, radius});
}

Picture roundedBox(const Box& box, Point radii) {
    Picture mask(box);
    fillRounded(mask, {double(box.x), double(box.y), double(box.width), double(box.height)}, radii);
    return mask;
}

/// The pixels along a path, each touching the next, without doubled corners if the path `isSmooth`.
std::vector<Pixel> trace(const Path& path, bool isSmooth) {
    std::vector<Pixel> pixels{nearest(path.front())};
    const auto isWithin = [](Pixel a, Pixel b, int reach) {
        return std::abs(a.x - b.x) <= reach && std::abs(a.y - b.y) <= reach;
    };
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Point span = path[i] - path[i - 1];
        // The longer side of the span sets the number of steps, so none moves over a pixel either
        // way and the line has no gaps. From 0,0 to 3,1.5 takes three steps. The least is 1, which
        // also keeps repeated points from dividing by zero.
        const int steps = truncToInt(std::ceil(std::max({std::abs(span.x), std::abs(span.y), 1.0})));
        for (int step = 1; step <= steps; ++step) {
            const Pixel p = nearest(path[i - 1] + span * (double(step) / steps));
            if (isWithin(p, pixels.back(), 0)) continue;
            // If the new pixel touches the last but one, the pixel between them is a doubled
            // corner: 0,0 then 1,0 then 1,1 becomes 0,0 then 1,1.
            if (isSmooth && pixels.size() > 1 && isWithin(p, pixels[pixels.size() - 2], 1)) pixels.pop_back();
            pixels.push_back(p);
        }
    }
    return pixels;
}

/// A Catmull-Rom spline through the points.
Path smooth(const Path& points, bool isClosed) {
    const int count = int(points.size());
    // A closed path wraps round to its other end. An open one repeats its end points, so that the
    // first and last stretches have neighbours too.
    const auto at = [&](int i) { return points[isClosed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    Path path;
    for (int i = 0; i < (isClosed ? count : count - 1); ++i) {
        const Point a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        // About one step for each pixel of distance; the extra one avoids dividing by zero when
        // two points coincide.
        const int steps = 1 + truncToInt(distance(b, c));
        // Stops short of `c`, which the next stretch adds as its own start. The very last point is
        // added after the loop.
        for (int step = 0; step < steps; ++step) {
            const double t = double(step) / steps;
            // The curve passes through the given points: t = 0 gives `b`, and at t = 1 `bend`
            // comes to a - 2b + c, which makes the sum below `c`.
            const Point bend = a * 2 - b * 5 + c * 4 - d + (b * 3 - a - c * 3 + d) * t;
            path.push_back(b + (c - a + bend * t) * (t / 2));
        }
    }
    path.push_back(isClosed ? points.front() : points.back());
    return path;
}

Picture stroke(const std::vector<Pixel>& pixels, ShapeWords& words) {
    const std::vector<double> widths = readNumbers(words.option("width").value_or("1"), 1, 2);
    Picture mask;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // Runs from 0 to 1 along the stroke, so width=5,1 over five pixels gives widths 5, 4, 3, 2
        // and 1. A lone pixel takes the first width.
        const double gone = double(i) / double(std::max<std::size_t>(1, pixels.size() - 1));
        const int width = std::max(1, roundToInt(std::lerp(widths.front(), widths.back(), gone)));
        // An odd width is centred on the pixel's middle and an even one on its far corner, so that
        // the edges fall between pixels: width 2 at x = 4 covers 4 and 5.
        const double toCentre = width % 2 == 1 ? 0.5 : 1;
        fillDisc(mask, {pixels[i].x + toCentre, pixels[i].y + toCentre}, width / 2.0);
    }
    return mask;
}

/// Fills a path that ends where it starts. The pixels of the path belong to the shape.
Picture fillPath(const Path& path, bool isSmooth) {
    Picture mask;
    // The outline goes in first. It keeps parts too thin for the row filling below, and sets the
    // rows to be filled.
    for (const Pixel p : trace(path, isSmooth)) mask.set(p, Ink);
    const Box bounds = mask.drawnBounds();
    for (int y = bounds.y; y < bounds.bottom(); ++y) {
        std::vector<double> crossings;
        for (std::size_t i = 1; i < path.size(); ++i) {
            const Point a = path[i - 1], b = path[i];
            // An edge counts if just one of its ends is at or above the row. Level edges thus
            // never count, which keeps the divisor from being zero, and a corner on the row is not
            // counted twice where the path passes through it.
            if ((a.y <= y) != (b.y <= y)) crossings.push_back(std::lerp(a.x, b.x, (y - a.y) / (b.y - a.y)));
        }
        std::ranges::sort(crossings);
        // Fills between the first and second crossing, the third and fourth, and so on, so a part
        // that the path encloses twice stays open. For the triangle 0,0 8,0 0,8, row 4 is crossed
        // at 0 and 4 and fills x from 0 to 4.
        for (std::size_t i = 1; i < crossings.size(); i += 2) {
            for (int x = truncToInt(std::ceil(crossings[i - 1])); x <= crossings[i]; ++x) mask.set({x, y}, Ink);
        }
    }
    return mask;
}

// Here 8,8 is the corner where four pixels meet, not the middle of one, so radius 5 spans pixels 3
// to 12 both ways.
Picture disc(ShapeWords& words) {
    const Point centre = words.point();
    Picture mask;
    fillDisc(mask, centre, evaluate(words.next()));
    return mask;
}

Picture oval(ShapeWords& words) {
    const Box box = words.box();
    return roundedBox(box, {box.width / 2.0, box.height / 2.0});
}

Picture rect(ShapeWords& words) {
    const Box box = words.box();
    const int round = readInt(words.option("round").value_or("0"));
    // On a box of 4 by 4 or more, round=1 gives radius 1.75, which clears just the pixel in each
    // corner. Half the box's sides is the limit, so that opposite corners do not overlap.
    const double radius = round > 0 ? std::min({round + 0.75, box.width / 2.0, box.height / 2.0}) : 0;
    return roundedBox(box, {radius, radius});
}

Picture poly(ShapeWords& words) {
    Path corners = words.path(3);
    corners.push_back(corners.front());
    // Not smooth, so that the stair corners of the traced outline stay. A blob has them thinned
    // out.
    return fillPath(corners, false);
}

Picture blob(ShapeWords& words) {
    return fillPath(smooth(words.path(3), true), true);
}

Picture line(ShapeWords& words) {
    return stroke(trace(words.path(2), false), words);
}

Picture curve(ShapeWords& words) {
    return stroke(trace(smooth(words.path(2), false), true), words);
}

Picture dot(ShapeWords& words) {
    Picture mask;
    for (const Point p : words.path(1)) mask.set(nearest(p), Ink);
    return mask;
}

struct Shape {
    // The first word is also the name that `findShape` looks for, so it must be followed by a
    // space.
    std::string_view usage;
    Picture (*mask)(ShapeWords&);
    Lighting::Style style;
};

constexpr std::array Shapes{
    Shape{"disc X,Y RADIUS COLOURS", disc, Lighting::Style::Ball},
    Shape{"oval X,Y WxH COLOURS", oval, Lighting::Style::Ball},
    Shape{"rect X,Y WxH COLOURS", rect, Lighting::Style::Bevel},
    Shape{"poly X,Y X,Y X,Y... COLOURS", poly, Lighting::Style::Left},
    Shape{"blob X,Y X,Y X,Y... COLOURS", blob, Lighting::Style::Ball},
    Shape{"line X,Y X,Y... COLOURS", line, Lighting::Style::Bevel},
    Shape{"curve X,Y X,Y... COLOURS", curve, Lighting::Style::Bevel},
    Shape{"dot X,Y... COLOUR", dot, Lighting::Style::Top},
};

auto findShape(std::string_view name) {
    return std::ranges::find(Shapes, name, [](const Shape& s) { return s.usage.substr(0, s.usage.find(' ')); });
}

}  // namespace

bool isShape(std::string_view name) {
    return findShape(name) != Shapes.end();
}

Picture drawShape(std::string_view name, Words& arguments, const Scope& scope) {
    // The name must have passed `isShape`, as an unknown one would have no entry to refer to here.
    const Shape& shape = *findShape(name);
    ShapeWords words(arguments, shape.usage);
    Lighting lighting{shape.style};
    // Options come out before the geometry, so that the reading in order below does not run into
    // them.
    if (const auto style = words.option("light")) lighting.style = readLightingStyle(*style);
    if (const auto waviness = words.option("wavy")) lighting.waviness = evaluate(*waviness);
    if (const auto depth = words.option("depth")) lighting.depth = readInt(*depth);

    Picture mask = shape.mask(words);
    // Masks made from paths have no box of their own yet, and those of boxes may be larger than
    // what was drawn.
    mask.box = mask.drawnBounds();
    return light(mask, scope.ramp(words.next()), lighting);
}

}  // namespace assetc::art
