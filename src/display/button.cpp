/*
 * Turns touches into a pressed look and a trigger. The button listens to its own `touched` signal,
 * and each touch sets which face shows before any callback runs.
 */
#include "display/button.hpp"

#include "display/image.hpp"

Button::Button() : touchListener(touched, [this](const Touch& touch) { onTouch(touch); }) {
    addChild(upFace);
    addChild(downFace);
    downFace.visible = false;
}

Button::Button(const Frame& upPicture, const Frame& downPicture) : Button() {
    upFace.emplace<Image>(upPicture);
    downFace.emplace<Image>(downPicture);
}

void Button::setEnabled(bool value) {
    enabled = value;
    setAlpha(enabled ? 1 : alphaWhenDisabled);
    if (!enabled) setDown(false);
}

void Button::setDown(bool down) {
    upFace.visible = !down;
    downFace.visible = down;
}

Node* Button::hitTestLocal(Point point) {
    // The up face decides even while the down face shows, so pressing does not change the touch
    // area.
    return upFace.bounds().contains(point) ? this : nullptr;
}

bool Button::canBeReached() const {
    // A hidden or untouchable ancestor puts the button out of reach as well.
    for (const Node* node = this; node; node = node->parent()) {
        if (!node->visible || !node->touchable) return false;
    }
    return enabled;
}

void Button::onTouch(const Touch& touch) {
    // A button that was hidden or switched off under the finger must not fire when the finger lifts.
    const bool isHeld = canBeReached() && (staysDownOutside || hitTestLocal(globalToLocal(touch.position)));
    const bool hasEnded = touch.phase == TouchPhase::Ended;
    setDown(isHeld && !hasEnded);
    // Comes last, since the callback may destroy the button and no member may be used afterwards.
    if (isHeld && hasEnded) callSafely(onTriggered);
}
