#pragma once

#include "base/geometry.hpp"

/// A placement record: where one thing of a layout stands. Its type gives the other fields their meaning.
template <class Type>
struct GenericScript {
    Type type{};
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double rotation = 0;
    int ai = 0;

    /// For the types whose `width` and `height` are a size.
    constexpr Rect box() const { return {x, y, width, height}; }

    friend constexpr bool operator==(const GenericScript&, const GenericScript&) = default;
};
