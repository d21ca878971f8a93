#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/signal.hpp"
#include "display/node.hpp"
#include "display/touch.hpp"

/// A node that shows other nodes, each in front of those added before it.
class Container : public Node {
public:
    Container() = default;
    ~Container() override;

    /// Touches on any descendant. They bubble on from here to the stage.
    Signal<Touch> touched;
    /// Shows, and lets be touched, only what lies in this box of the container's own coordinates.
    std::optional<Rect> clipRect;
    std::optional<ColorFilter> filter;

    /// Shows a node that the caller owns, taking it from wherever it was.
    void addChild(Node& child) { insert(child, nullptr); }
    void addChildAtBack(Node& child) { insert(child, backmost); }
    /// Index 0 is the back.
    void addChildAt(Node& child, std::size_t index);
    /// Does nothing if the node is not a child.
    void removeChild(Node& child);

    /// Makes a child that this container owns: for pictures that need no other owner.
    template <class T, class... Args>
    T& emplace(Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *child;
        owned.push_back(std::move(child));
        addChild(added);
        return added;
    }
    /// Makes room for that many children made by `emplace`.
    void reserveOwned(std::size_t count) { owned.reserve(count); }
    /// Destroys the children made by `emplace`.
    void destroyOwnedChildren() { owned.clear(); }

    std::size_t numChildren() const;

    /// Back to front. `visit` must not add, remove or reorder children.
    template <class Visit>
    void forEachChild(Visit visit) const {
        for (Node* child = backmost; child; child = child->inFront) visit(*child);
    }

    Rect localBounds() const override;

protected:
    Node* hitTestLocal(Point point) override;
    void drawLocal(const DrawContext& context) const override;

private:
    /// Puts the child just behind `next`, or in front of all if that is null.
    void insert(Node& child, Node* next);

    Node* backmost = nullptr;
    Node* frontmost = nullptr;
    std::vector<std::unique_ptr<Node>> owned;
};
