#pragma once

#include <span>

#include "assetc/art/picture.hpp"
#include "base/geometry.hpp"

class LevelData;

namespace playtest {

/// A large picture in level coordinates, and the notes that help a designer to read it.
class Chart {
public:
    Chart(assetc::art::Picture scene, int zoom);

    /// Tints every cell by what it is to the physics.
    void markCells(const LevelData& grid);
    void markBox(const Rect& box, assetc::art::Colour colour);
    void markPath(std::span<const Point> path);

    const assetc::art::Picture& plain() const { return picture; }
    /// With rulers and grid marks. A long picture is folded into rows.
    assetc::art::Picture ruled() const;

private:
    void tint(const assetc::art::Box& box, assetc::art::Colour colour);
    assetc::art::Box zoomed(const Rect& box) const;
    assetc::art::Picture ruledRow(const assetc::art::Box& part) const;

    int zoom;
    assetc::art::Picture picture;
};

}  // namespace playtest
