#pragma once

#include <span>
#include <vector>

#include "display/clock.hpp"
#include "display/container.hpp"

enum class Key { Left, Right, Up, Down, A, D, Keypad1, Keypad4 };

/// The root of the display tree, in device pixels. The platform hands it the player's input between frames.
class Stage : public Container {
public:
    Stage(int width, int height) : stageWidth(width), stageHeight(height) {}

    const int stageWidth;
    const int stageHeight;
    Color clearColor = Black;
    /// The clock of panels and cards, which no pause stops.
    Clock clock;

    /// A held key repeats.
    Signal<Key> keyDown;
    Signal<Key> keyUp;
    Signal<> backPressed;
    /// The graphics context was lost, and has been made anew.
    Signal<> contextRestored;

    /// Tells the touch's target, then its ancestors, then the stage. A touch that is not held cannot move or end.
    void dispatchTouch(int id, TouchPhase phase, Point position);
    /// The touches that are held now, the oldest first.
    std::span<const Touch> touches() const { return held; }
    /// Forgets the touches that are held, so that they neither steer nor trigger anything more.
    void cancelTouches();

    void render(Renderer& renderer) const;

private:
    void bubble(const Touch& touch);

    std::vector<Touch> held;
};
