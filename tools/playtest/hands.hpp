#pragma once

#include <optional>
#include <random>
#include <string>

#include "base/direction.hpp"
#include "base/geometry.hpp"

namespace playtest {

class Session;
struct Options;

/// A player's inputs, by keys or by touch. Never both sides at once, and each as late as a person's.
/// Frames pass while an input is on its way.
class Hands {
public:
    Hands(Session& session, const Options& options);

    /// Holds one side, or none.
    void hold(std::optional<Direction> side);
    std::optional<Direction> held() const { return holding; }
    /// Lets go and presses again, so quickly that the cat runs.
    void tapAgain(Direction side);
    /// Whether a press of that side now might be taken for the second of a double tap.
    bool wouldDoubleTap(Direction side) const;

    /// At a point in device pixels.
    void tap(Point position);
    /// Pulls the finger by that many device pixels, and holds it still before letting go.
    void drag(Point from, Point distance);
    /// Where no button is.
    void tapScreen();
    void pressBack();

    void wait(int frames = 1);

private:
    void hesitate();
    Point fingerOn(Direction side) const;

    Session& session;
    const bool usesTouch;
    const int late;
    std::minstd_rand reflexes;
    std::optional<Direction> holding;
    std::optional<Direction> lastSide;
    int letGoAt = 0;
};

}  // namespace playtest
