#pragma once

#include <optional>
#include <vector>

#include "base/direction.hpp"
#include "base/signal.hpp"
#include "display/stage.hpp"

class Level;

/// Turns keys, or fingers on the two halves of the screen, into the level's held sides and the cat's presses.
class LevelInput {
public:
    explicit LevelInput(Level& level);

    /// Reads the fingers, once a frame. Keys act as they come, between frames.
    void update();

private:
    void onKeyDown(Key key);
    void onKeyUp(Key key);
    void onTouch(const Touch& touch);

    /// The side of the newest finger that steers.
    std::optional<Direction> touchedSide() const;
    bool& held(Direction side) const;
    void press(Direction side) const;

    Level& level;
    /// The ids of the fingers that steer. One that came down while input was blocked does so only once it stirs.
    std::vector<int> steeringTouches;

    Listener<Key> keyDownListener;
    Listener<Key> keyUpListener;
    Listener<Touch> touchListener;
};
