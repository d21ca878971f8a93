/*
 * Paints a shape with the tones of a ramp, as if light fell on it from the top left. light makes
 * one Shader for the shape and asks it for a tone at each drawn pixel. The shader works from the
 * shape's bounds or from the number of drawn pixels towards an edge, and may add a slow ripple.
 * Its answer can lie beyond the ramp, so light clamps it.
 */
#include "assetc/art/lighting.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

#include "assetc/art/source.hpp"
#include "base/numbers.hpp"

namespace assetc::art {

namespace {

// On a ball of radius 1: where the highlight lies, how far it reaches, and where the deepest shadow starts.
constexpr double HighlightX = -0.26;
constexpr double HighlightY = -0.34;
constexpr double HighlightReach = 0.54;
constexpr double ShadowStart = 1.13;
/// A smaller ball has no room for wavy edges.
constexpr int SmallestWavyBall = 14;

/// Between -1 and 1, with a period of about six pixels and no visible repeat.
double ripple(double along) {
    return 0.7 * std::sin(along * 1.1) + 0.3 * std::sin(along * 0.43 + 1);
}

/// Tells which tone of a ramp each pixel of one shape takes. The answer may lie beyond either end of the ramp.
class Shader {
public:
    Shader(const Picture& shape, int tones, const Lighting& lighting)
        : shape(shape), bounds(shape.drawnBounds()), tones(tones), lighting(lighting) {
        const bool isLargeBall =
            lighting.style == Lighting::Style::Ball && std::min(bounds.width, bounds.height) >= SmallestWavyBall;
        // A given waviness holds for any style; without one, only a large ball gets wavy edges.
        waviness = lighting.waviness.value_or(isLargeBall ? 0.8 : 0);
    }

    int toneAt(Pixel p) const {
        switch (lighting.style) {
            case Lighting::Style::Ball: return ball(p);
            case Lighting::Style::Bevel: return bevel(p);
            case Lighting::Style::Left: return acrossRow(p);
            case Lighting::Style::Top: return floorToInt((p.y - bounds.y + 0.5 + wander(p.x)) * tones / bounds.height);
            case Lighting::Style::Crest: return crest(p);
        }
        return 0;
    }

private:
    int ball(Pixel p) const {
        const double x = (p.x + 0.5 - bounds.x) * 2 / bounds.width - 1 - HighlightX;
        const double y = (p.y + 0.5 - bounds.y) * 2 / bounds.height - 1 - HighlightY;
        const double wobble = (wander(p.x) + wander(p.y + 2) / 2) * 2 / std::min(bounds.width, bounds.height);
        const double away = std::hypot(x, y) + wobble;
        // With two tones the formula below would multiply by zero, so one edge at distance 1
        // divides them. With four tones, a distance of 0.9 gives 0.36 / 0.59 * 2 = 1.22, so tone
        // 2.
        if (tones == 2) return away > 1 ? 1 : 0;
        return 1 + floorToInt((away - HighlightReach) / (ShadowStart - HighlightReach) * (tones - 2));
    }

    int bevel(Pixel p) const {
        const int middle = (tones - 1) / 2;
        const int reach = tones * lighting.depth;
        const int toLight = std::min(run(p, {0, -1}, reach), run(p, {-1, 0}, reach));
        const int toShade = std::min(run(p, {0, 1}, reach), run(p, {1, 0}, reach));
        const int lit = band(toLight, p.x + p.y);
        const int shaded = tones - 1 - band(toShade, p.x + p.y);
        // The light wins a tie between the two kinds of edge. With five tones, depth 1 and no
        // waviness, a pixel on the upper edge takes tone 0, one on the right edge alone tone 4,
        // and one far from all edges the middle tone 2.
        if (lit < middle && toLight <= toShade) return lit;
        return std::max(middle, shaded);
    }

    int acrossRow(Pixel p) const {
        // Counts along the unbroken run through the pixel and not across the whole shape, so a
        // narrow row still shows its bands and a gap starts them afresh.
        const int before = run(p, {-1, 0}, INT_MAX);
        const int width = before + 1 + run(p, {1, 0}, INT_MAX);
        return floorToInt((before + 0.5 + wander(p.y)) * tones / width);
    }

    // The count stops where more would change nothing. The waviness is added to the limit because
    // the ripple can take that much off the distance.
    int crest(Pixel p) const { return band(run(p, {0, -1}, tones * lighting.depth + roundToInt(waviness)), p.x); }

    /// How many drawn pixels follow `p` in one direction.
    int run(Pixel p, Pixel direction, int limit) const {
        int count = 0;
        for (p = p + direction; count < limit && shape.isDrawn(p); p = p + direction) ++count;
        return count;
    }

    // With depth 2 and no waviness, distances 0 and 1 give band 0, and 2 and 3 give band 1.
    int band(int distance, int along) const { return floorToInt((distance + 0.5 + wander(along)) / lighting.depth); }
    double wander(int along) const { return waviness == 0 ? 0 : waviness * ripple(along); }

    const Picture& shape;
    Box bounds;
    int tones;
    Lighting lighting;
    double waviness = 0;
};

}  // namespace

Lighting::Style readLightingStyle(std::string_view word) {
    if (word == "ball") return Lighting::Style::Ball;
    if (word == "bevel") return Lighting::Style::Bevel;
    if (word == "left") return Lighting::Style::Left;
    if (word == "top") return Lighting::Style::Top;
    if (word == "crest") return Lighting::Style::Crest;
    throw Fault("the light is ball, bevel, left, top or crest, not " + quote(word));
}

Picture light(const Picture& shape, const Ramp& ramp, const Lighting& lighting) {
    if (lighting.depth < 1) throw Fault("the depth must be 1 or more");
    const int tones = int(ramp.size());
    const Shader shader(shape, tones, lighting);
    Picture lit(shape.box);
    shape.forEachDrawn(
        [&](Pixel p, Colour) { lit.set(p, ramp[tones == 1 ? 0 : std::clamp(shader.toneAt(p), 0, tones - 1)]); });
    return lit;
}

}  // namespace assetc::art
