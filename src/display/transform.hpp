#pragma once

#include "base/geometry.hpp"

/// An affine map of the plane: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The smallest upright box that holds the mapped one.
    Rect apply(const Rect& box) const;

    /// A map that flattens everything to a line or a point has no inverse.
    constexpr bool isFlat() const { return a * d == b * c; }
    Transform inverse() const;

    /// The map that applies `inner` first and this one second.
    constexpr Transform operator*(const Transform& inner) const {
        const Point origin = apply(Point{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
};
