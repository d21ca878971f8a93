#pragma once

#include <array>

#include "display/container.hpp"
#include "display/image.hpp"
#include "display/tween.hpp"
#include "game_utils/state_machine.hpp"

/// The frame of a speech balloon, which grows out of its pointer and shrinks back into it.
class Balloon : public Container {
public:
    Balloon(int width, int height);

    /// Moves the pointer off the middle, for a balloon that has been pushed back onto the screen.
    void setOffset(int amount);
    void fadeIn();
    void fadeOut();
    void update();
    /// Back to waiting, at its smallest and with the pointer in the middle.
    void reset();

    bool isStaying() const;
    bool isOver() const;

private:
    Point smallestArea() const;
    void tweenTo(Point size, double sideways);
    void adaptToArea();

    const int WIDTH;
    const int HEIGHT;
    StateMachine stateMachine;
    /// The pieces of one side of the frame: the top or bottom edge, the upright edge, and the two corners.
    struct Side {
        Image* border;
        Image* edge;
        Image* top;
        Image* bottom;
    };

    Container pieces;
    Image* centre = nullptr;
    std::array<Side, 2> sides{};
    Image arrow;

    /// The size that is drawn now, and how far from the middle.
    Point area;
    double shift = 0;
    int pointerOffset = 0;
    Tween tween;
};
