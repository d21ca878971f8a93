/*
 * Turns elapsed time into a value along a curve. Each function takes the progress `t / d`, shapes
 * it, scales the result by `c` and adds `b`, so `d` must not be zero. They keep no state and may
 * be called in any order.
 */
#include "base/easings.hpp"

#include <cmath>

#include "base/numbers.hpp"

namespace Easings {

// Sends the two back curves about a tenth of `c` out of range: `easeInBack` dips to `b - 0.1 * c`
// near 42% of the time.
constexpr double Overshoot = 1.70158;

double linear(double t, double b, double c, double d) {
    return c * t / d + b;
}

double easeInSine(double t, double b, double c, double d) {
    return -c * std::cos(t / d * (Pi / 2)) + c + b;
}

double easeOutSine(double t, double b, double c, double d) {
    return c * std::sin(t / d * (Pi / 2)) + b;
}

double easeInOutSine(double t, double b, double c, double d) {
    return -c / 2 * (std::cos(Pi * t / d) - 1) + b;
}

double easeInQuad(double t, double b, double c, double d) {
    const double u = t / d;
    return c * u * u + b;
}

double easeOutQuad(double t, double b, double c, double d) {
    const double u = t / d;
    // At half time this is -0.5 * (0.5 - 2) = 0.75 of the change.
    return -c * u * (u - 2) + b;
}

double easeOutCubic(double t, double b, double c, double d) {
    // `u` runs from -1 to 0, so the cube plus 1 runs from 0 to 1; half time gives 1 - 0.125 =
    // 0.875.
    const double u = t / d - 1;
    return c * (u * u * u + 1) + b;
}

double easeInQuart(double t, double b, double c, double d) {
    const double u = t / d;
    return c * u * u * u * u + b;
}

double easeInQuint(double t, double b, double c, double d) {
    const double u = t / d;
    return c * u * u * u * u * u + b;
}

double easeOutExpo(double t, double b, double c, double d) {
    // The power only falls to 2^-10 at the end, about 0.001 of `c` short, so the end value is
    // returned outright.
    return t == d ? b + c : c * (1 - std::pow(2, -10 * t / d)) + b;
}

double easeInBack(double t, double b, double c, double d) {
    const double u = t / d;
    return c * u * u * ((Overshoot + 1) * u - Overshoot) + b;
}

double easeOutBack(double t, double b, double c, double d) {
    const double u = t / d - 1;
    return c * (u * u * ((Overshoot + 1) * u + Overshoot) + 1) + b;
}

double easeOutBounce(double t, double b, double c, double d) {
    // Four parabolas, each a quarter as deep as the one before.
    constexpr double Span = 2.75;
    const double u = t / d;
    // Lowest at `middle / Span`, where it gives 1 - `depth`. The second arc dips to 0.75 and is
    // back at 1 half a unit either side, which is where its neighbours meet it.
    const auto arc = [&](double middle, double depth) {
        const double fromMiddle = u - middle / Span;
        return c * (Span * Span * fromMiddle * fromMiddle + 1 - depth) + b;
    };
    if (u < 1 / Span) return arc(0, 1);
    if (u < 2 / Span) return arc(1.5, 1.0 / 4);
    if (u < 2.5 / Span) return arc(2.25, 1.0 / 16);
    return arc(2.625, 1.0 / 64);
}

}  // namespace Easings
