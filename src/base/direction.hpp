#pragma once

/// The way something faces. All character art is drawn facing left.
enum Direction { LEFT, RIGHT };

constexpr Direction opposite(Direction direction) {
    return direction == LEFT ? RIGHT : LEFT;
}

/// -1 for left and 1 for right: the factor that turns a speed into a velocity.
constexpr int sign(Direction direction) {
    return direction == LEFT ? -1 : 1;
}
