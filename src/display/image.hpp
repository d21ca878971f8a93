#pragma once

#include "display/bitmap.hpp"
#include "display/node.hpp"

/// One picture. The frame must outlive it, as those of an atlas do.
class Image : public Node {
public:
    explicit Image(const Frame& picture, Point position = {}) : shown(&picture) { setPosition(position); }

    /// Multiplies the picture's colours.
    Color tint = White;

    const Frame& picture() const { return *shown; }
    void setPicture(const Frame& picture) { shown = &picture; }

    Rect localBounds() const override;

protected:
    void drawLocal(const DrawContext& context) const override;

private:
    const Frame* shown;
};

/// A rectangle of one flat colour.
class Quad : public Image {
public:
    Quad(double width, double height, Color color);
};
