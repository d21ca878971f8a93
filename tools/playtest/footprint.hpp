#pragma once

#include <optional>
#include <string>

namespace playtest {

class Session;

/// What the running game holds. Leaving a level for the map should give all of it back.
struct Footprint {
    /// The nodes of the display tree, from the stage down.
    int nodes = 0;
    /// What the stage's and the game's clocks move on.
    int clocks = 0;
    /// The heap in use, in KiB.
    double memory = 0;

    static Footprint of(Session& session);
};

/// "nodes", "clocks" or "memory" now, and with a "+" their growth since the session's mark; `std::nullopt` for any
/// other name.
std::optional<double> readFootprint(const std::string& name, Session& session);

}  // namespace playtest
