#pragma once

#include "base/geometry.hpp"

class Level;

namespace playtest {

class Session;

/// Whether a player who is steering the cat cannot see it.
bool isCatOutOfView(const Session& session, const Level& level);

/// Prints where a cat that is being steered stays out of view for longer than a camera needs to catch up.
class Lookout {
public:
    /// To be called after every frame.
    void observe(const Session& session);

private:
    Point lastSeen;
    int unseenFrames = 0;
};

}  // namespace playtest
