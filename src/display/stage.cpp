/*
 * Turns the platform's touch events into records in `held`, sends each up the tree from the node
 * it began on, and draws the tree as one frame. The target is chosen once, when the touch begins,
 * so later moves and the end go to the same place wherever the finger is.
 */
#include "display/stage.hpp"

#include <algorithm>
#include <utility>

#include "display/button.hpp"
#include "display/renderer.hpp"

void Stage::dispatchTouch(int id, TouchPhase phase, Point position) {
    if (phase == TouchPhase::Began) {
        // A second beginning with the same id replaces the first, which gets no end, so an id
        // occurs at most once in `held`.
        std::erase_if(held, [id](const Touch& touch) { return touch.id == id; });
        Node* target = hitTest(position);
        held.push_back({.id = id,
                        .position = position,
                        .target = target ? target : this,
                        .isOnButton = dynamic_cast<Button*>(target) != nullptr});
    }
    const auto found = std::ranges::find(held, id, &Touch::id);
    if (found == held.end()) return;

    found->phase = phase;
    // A touch that has just begun passes here too, which makes its previous position equal to its
    // position.
    found->previousPosition = std::exchange(found->position, position);
    // Copied, and dropped if ended, before listeners run: a listener may empty `held` through
    // `cancelTouches`, and `found` would then dangle.
    const Touch touch = *found;
    if (phase == TouchPhase::Ended) held.erase(found);
    bubble(touch);
}

void Stage::bubble(const Touch& touch) {
    // The way up is fixed first, since a listener may take the tree apart or build a new panel on it.
    std::vector<Handle<Container>> way;
    // If the target has been destroyed, this finds nothing and only the stage is told.
    for (Node* node = touch.target.get(); node && node != this; node = node->parent()) {
        if (auto* container = dynamic_cast<Container*>(node)) way.emplace_back(container);
    }
    way.emplace_back(this);

    for (const auto& container : way) {
        if (container) container->touched.emit(touch);
    }
}

void Stage::cancelTouches() {
    // `held` is emptied first, so whatever a release sets off sees no held touches.
    for (const Touch& touch : std::exchange(held, {})) {
        if (auto* button = dynamic_cast<Button*>(touch.target.get())) button->release();
    }
}

void Stage::render(Renderer& renderer) const {
    renderer.beginFrame(clearColor);
    draw({.renderer = renderer, .view = {0, 0, static_cast<double>(stageWidth), static_cast<double>(stageHeight)}});
    renderer.endFrame();
}
