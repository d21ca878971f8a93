#pragma once

#include "base/geometry.hpp"
#include "base/handle.hpp"
#include "display/color.hpp"
#include "display/transform.hpp"

class Container;
class Renderer;
struct DrawnQuad;

/// What a node inherits from its ancestors while it is drawn.
struct DrawContext {
    Renderer& renderer;
    /// The part of the screen that can be seen, in device pixels.
    Rect view;
    bool isClipped = false;
    Transform transform;
    double alpha = 1;
    const ColorFilter* filter = nullptr;
};

/// Anything in the display tree. A parent only shows a node; the node leaves it when its owner destroys it.
/// The pivot is moved to (x, y), and scale and then rotation are applied about it.
class Node : public Trackable {
public:
    virtual ~Node();

    double x = 0;
    double y = 0;
    double pivotX = 0;
    double pivotY = 0;
    /// A negative scale mirrors.
    double scaleX = 1;
    double scaleY = 1;
    /// Radians, clockwise.
    double rotation = 0;
    bool visible = true;
    /// When false, touches pass through this node and its children.
    bool touchable = true;

    Point position() const { return {x, y}; }
    void setPosition(double newX, double newY) {
        x = newX;
        y = newY;
    }
    void setPosition(Point point) { setPosition(point.x, point.y); }
    void setPivot(Point point) {
        pivotX = point.x;
        pivotY = point.y;
    }
    void setScale(double scale) { scaleX = scaleY = scale; }

    double alpha() const { return opacity; }
    /// Clamps to 0..1. Children inherit it.
    void setAlpha(double value);

    /// The box that the node fills in its own coordinates, hidden children included.
    virtual Rect localBounds() const = 0;
    /// The same box in its parent's coordinates.
    Rect bounds() const { return transform().apply(localBounds()); }
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    /// Stretches the node by setting its scale. A mirrored node stays mirrored, and a negative size mirrors it.
    void setWidth(double value);
    void setHeight(double value);
    void setSize(double newWidth, double newHeight);

    Container* parent() const { return parentNode; }
    void removeFromParent();
    /// These take constant time, and do nothing to a node without a parent.
    void bringToFront();
    void sendToBack();

    Transform transform() const;
    /// Between the node's own coordinates and device pixels.
    Point localToGlobal(Point point) const { return globalTransform().apply(point); }
    Point globalToLocal(Point point) const { return globalTransform().inverse().apply(point); }

    /// The frontmost visible and touchable node under a point given in the parent's coordinates.
    Node* hitTest(Point point);
    void draw(const DrawContext& parentContext) const;

protected:
    Node() = default;

    /// As `hitTest`, with the point in the node's own coordinates.
    virtual Node* hitTestLocal(Point point);
    virtual void drawLocal(const DrawContext& context) const = 0;

private:
    friend class Container;
    Transform globalTransform() const;

    double opacity = 1;
    Container* parentNode = nullptr;
    Node* behind = nullptr;
    Node* inFront = nullptr;
};
