#pragma once

#include "base/geometry.hpp"
#include "base/handle.hpp"

class Node;

enum class TouchPhase { Began, Moved, Ended };

/// A finger on the screen, or the mouse while its button is held.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Device pixels.
    Point position;
    Point previousPosition;
    /// What lay under the touch when it began. It stays the target until the touch ends.
    Handle<Node> target;
    /// Whether that was a button, even one that is gone by now.
    bool isOnButton = false;
};
