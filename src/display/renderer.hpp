#pragma once

#include <optional>

#include "display/bitmap.hpp"
#include "display/color.hpp"
#include "display/transform.hpp"

/// One rectangle of pixels on its way to the screen.
struct DrawnQuad {
    /// Null for a flat patch of `tint`.
    const Bitmap* bitmap = nullptr;
    Frame::Cell cell;
    /// Takes the box (0, 0, cell.width, cell.height) to device pixels.
    Transform transform;
    /// Multiplies the pixels.
    Color tint = White;
    double alpha = 1;
    const ColorFilter* filter = nullptr;
};

/// What the display tree draws with. Quads arrive back to front, and only those that can be seen.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame(Color clearColor) = 0;
    /// Confines what follows to a box in device pixels.
    virtual void setClip(const std::optional<Rect>& clip) = 0;
    virtual void draw(const DrawnQuad& quad) = 0;
    virtual void endFrame() = 0;
};
