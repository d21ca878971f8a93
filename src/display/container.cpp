/*
 * Keeps the children in a linked list threaded through the nodes themselves, so that adding,
 * removing and reordering only relink neighbours. Drawing walks the list from back to front and
 * hit testing from front to back, so what is drawn last is touched first. The links and the parent
 * pointer change only in `insert` and `removeChild`.
 */
#include "display/container.hpp"

#include "display/renderer.hpp"

// Children may outlive the container, so each must forget it here. Those in `owned` are destroyed
// after this body and then find no parent to leave.
Container::~Container() {
    while (backmost) removeChild(*backmost);
}

void Container::insert(Node& child, Node* next) {
    // Sending the backmost child to the back arrives here with the child as its own `next`; going
    // on would link it to itself.
    if (&child == next) return;
    child.removeFromParent();
    child.parentNode = this;
    child.inFront = next;
    // Read only now that the child is unlinked, since it may itself have been the neighbour of
    // `next` or the frontmost.
    child.behind = next ? next->behind : frontmost;
    (child.behind ? child.behind->inFront : backmost) = &child;
    (next ? next->behind : frontmost) = &child;
}

void Container::addChildAt(Node& child, std::size_t index) {
    // Unlinked before counting, so the index is among the other children: with A, B, C, moving A
    // to index 1 gives B, A, C. An index past the end means the front.
    child.removeFromParent();
    Node* next = backmost;
    for (; next && index > 0; --index) next = next->inFront;
    insert(child, next);
}

void Container::removeChild(Node& child) {
    if (child.parentNode != this) return;
    (child.behind ? child.behind->inFront : backmost) = child.inFront;
    (child.inFront ? child.inFront->behind : frontmost) = child.behind;
    child.parentNode = nullptr;
    child.behind = child.inFront = nullptr;
}

std::size_t Container::numChildren() const {
    std::size_t count = 0;
    forEachChild([&](const Node&) { ++count; });
    return count;
}

Rect Container::localBounds() const {
    std::optional<Rect> all;
    forEachChild([&](const Node& child) { all = all ? all->united(child.bounds()) : child.bounds(); });
    return all.value_or(Rect{});
}

Node* Container::hitTestLocal(Point point) {
    if (clipRect && !clipRect->contains(point)) return nullptr;
    for (Node* child = frontmost; child; child = child->behind) {
        if (Node* hit = child->hitTest(point)) return hit;
    }
    // The container itself is no target: a gap between its children lets the touch through to what
    // lies behind.
    return nullptr;
}

void Container::drawLocal(const DrawContext& context) const {
    DrawContext inner = context;
    // The nearest filter replaces an inherited one; the two are not combined.
    if (filter) inner.filter = &*filter;
    if (clipRect) {
        inner.view = context.view.intersection(context.transform.apply(*clipRect));
        if (inner.view.isEmpty()) return;
        inner.isClipped = true;
        context.renderer.setClip(inner.view);
    }
    forEachChild([&](const Node& child) { child.draw(inner); });
    // Returns to the enclosing clip, or lifts it if there was none. The early return above comes
    // before any clip is set, so it has nothing to undo.
    if (clipRect) context.renderer.setClip(context.isClipped ? std::optional(context.view) : std::nullopt);
}
