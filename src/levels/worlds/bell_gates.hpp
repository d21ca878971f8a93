#pragma once

#include <string_view>

#include "levels/worlds/level_plan.hpp"
#include "sprites/npcs/marker_sprites.hpp"

enum class GateKeeper { Panda, BellGuy };

/// Where a world begins, a keeper lets the cat pass only with enough bells from levels that are won. None is spent.
struct BellGate {
    int level;
    GateKeeper keeper;
    int bells;
    QuestPicture picture;
    /// Its entry of `gameProgression`.
    int progressionEntry;
    /// The keeper stops a cat that is past the first, and sends it back to the second.
    double triggerX;
    double walkBackX;
    // The keys of the keeper's lines.
    std::string_view demand;
    std::string_view enough;
    std::string_view tooFew;
    std::string_view greeting = "";

    bool isOpen() const;
};

/// Null for a level without one.
const BellGate* bellGateOf(int level);

/// The script of a level that has a gate.
Maker<LevelScript> bellGate();
