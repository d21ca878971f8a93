#pragma once

/// A position or an offset, with y pointing down.
struct Point {
    double x = 0;
    double y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

double distance(Point a, Point b);
/// The step of length 1 from one point toward another, or no step if they are the same.
Point unitVector(Point from, Point to);

/// A box given by its top-left corner and its size.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr Rect moved(double dx, double dy) const { return {x + dx, y + dy, width, height}; }

    /// The left and top edges are inside, the right and bottom edges are not.
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

    /// Boxes meet only where they share some area: touching is not enough, and an empty box meets nothing.
    constexpr bool intersects(const Rect& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom() && !isEmpty() &&
               !other.isEmpty();
    }

    Rect intersection(const Rect& other) const;
    /// The smallest box that holds both.
    Rect united(const Rect& other) const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};
