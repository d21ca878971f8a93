/*
 * Places a node in its parent's space and carries drawing and touches through that placement. On
 * the way down `draw` multiplies transforms and opacities, while `hitTest` maps the point back
 * through the inverse; both then hand over to the concrete class through their `Local` methods.
 * Changes to the tree go through the parent container, which keeps the links.
 */
#include "display/node.hpp"

#include <algorithm>
#include <cmath>

#include "display/container.hpp"

namespace {

double stretchedScale(double scale, double naturalSize, double wantedSize) {
    // An empty node, such as a container without children, cannot be stretched to a size, so it
    // keeps its scale instead of dividing by zero.
    if (naturalSize <= 0) return scale;
    const double factor = std::abs(wantedSize) / naturalSize;
    // `signbit` also sees a scale of -0, so a mirrored node set to width 0 and then to 40 comes
    // back mirrored.
    return std::signbit(scale) || wantedSize < 0 ? -factor : factor;
}

// A quarter turn must land exactly on the pixel grid, and the cosine of a rounded right angle is not quite 0.
double withoutRoundingError(double ratio) {
    return std::abs(ratio) < 1e-12 ? 0 : ratio;
}

}  // namespace

Node::~Node() {
    removeFromParent();
}

void Node::setAlpha(double value) {
    opacity = std::clamp(value, 0.0, 1.0);
}

void Node::setWidth(double value) {
    // Measured without the node's own scale, so repeated calls do not add up: a natural width of
    // 50 and a value of 100 give 2 each time.
    scaleX = stretchedScale(scaleX, localBounds().width, value);
}

void Node::setHeight(double value) {
    scaleY = stretchedScale(scaleY, localBounds().height, value);
}

void Node::setSize(double newWidth, double newHeight) {
    setWidth(newWidth);
    setHeight(newHeight);
}

void Node::removeFromParent() {
    if (parentNode) parentNode->removeChild(*this);
}

void Node::bringToFront() {
    if (parentNode) parentNode->addChild(*this);
}

void Node::sendToBack() {
    if (parentNode) parentNode->addChildAtBack(*this);
}

Transform Node::transform() const {
    Transform result{.a = scaleX, .d = scaleY};
    if (rotation != 0) {
        const double cosine = withoutRoundingError(std::cos(rotation));
        const double sine = withoutRoundingError(std::sin(rotation));
        result = {scaleX * cosine, scaleX * sine, -scaleY * sine, scaleY * cosine};
    }
    const Point pivot = result.apply(Point{pivotX, pivotY});
    // Makes the pivot land on (x, y): unrotated, with pivotX 10, scaleX 2 and x 100, tx is 80.
    result.tx = x - pivot.x;
    result.ty = y - pivot.y;
    return result;
}

Transform Node::globalTransform() const {
    return parentNode ? parentNode->globalTransform() * transform() : transform();
}

Node* Node::hitTest(Point point) {
    if (!visible || !touchable) return nullptr;
    const Transform toParent = transform();
    // A node scaled to nothing cannot be touched, as there is no inverse to map the point with.
    return toParent.isFlat() ? nullptr : hitTestLocal(toParent.inverse().apply(point));
}

Node* Node::hitTestLocal(Point point) {
    return localBounds().contains(point) ? this : nullptr;
}

void Node::draw(const DrawContext& parentContext) const {
    if (!visible || opacity == 0) return;
    DrawContext context = parentContext;
    context.transform = parentContext.transform * transform();
    // Opacities multiply down the tree: 0.5 inside a parent of 0.5 is drawn at 0.25.
    context.alpha *= opacity;
    drawLocal(context);
}
