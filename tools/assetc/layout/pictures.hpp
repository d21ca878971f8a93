#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "levels/layout_clip.hpp"

namespace assetc {

struct Mirror {
    bool leftRight = false;
    bool topBottom = false;
};

/// A symbol that is nothing but a still picture: a tile or a piece of the backdrop.
struct SymbolPicture {
    std::string symbolClass;
    Point size;
    Point pivot;
    bool isBehindActors = true;
    /// The symbol always shows its frame mirrored.
    bool isMirrored = false;
    bool canMirror = true;
    bool canTurnOver = true;
    bool canStretchAcross = true;
    bool canStretchDown = true;

    /// The symbol that makes the picture cover `box`, whatever its pivot and mirror.
    LayoutSymbol covering(const Rect& box, Mirror mirror = {}) const;
    LayoutSymbol at(Point topLeft, Mirror mirror = {}) const {
        return covering({topLeft.x, topLeft.y, size.x, size.y}, mirror);
    }
};

/// Knows which symbols are pictures, and from the compiled art how large they are.
class PictureCatalogue {
public:
    /// Takes the sizes of all frames from an atlas's description.
    void addAtlas(std::string_view xml);
    void addFrame(const std::string& frame, Point size) { sizes[frame] = size; }

    /// Nothing for a symbol that is no picture. Throws `std::runtime_error` for one that has not been drawn.
    std::optional<SymbolPicture> find(std::string_view symbolClass) const;

private:
    Point sizeOf(std::string_view frame) const;

    std::map<std::string, Point, std::less<>> sizes;
};

}  // namespace assetc
