#pragma once

#include "entities/hero.hpp"
#include "levels/level.hpp"
#include "levels/worlds/level_plan.hpp"

// The scripts that wait for something, mostly for the cat to reach a place.

using Condition = std::function<bool(const Level&)>;
using Deed = std::function<void(Level&)>;

/// Does something in the first frame of a visit in which the condition holds.
Maker<LevelScript> once(Condition condition, Deed deed);
Maker<LevelScript> atEveryFrame(Deed deed);

/// Starts a cutscene once in a visit: `cutsceneWhen(heroReaches(320), make<ThreePotsCutscene>())`.
Maker<LevelScript> cutsceneWhen(Condition condition, Maker<Cutscene> cutscene);
/// The same for a story that is told once in a game: only while its entry of `gameProgression` is 0.
Maker<LevelScript> storyWhen(int progressionEntry, Condition condition, Maker<Cutscene> cutscene);

/// The cat's left edge is at that x or beyond.
Condition heroReaches(double x);

/// A boss that waits in its arena from the start of the level.
struct BossFight {
    /// Adds the boss to the level's enemies.
    std::function<Entity&(Level&)> place;
    /// What the level does to the boss in each frame before the fight, if anything.
    std::function<void(Entity& boss)> whileWaiting;
    Condition startsWhen;
    Maker<Cutscene> start;
    /// Plays a moment after the boss is gone. A boss that ends its fight by itself has none.
    Maker<Cutscene> end;
};

Maker<LevelScript> bossFight(BossFight fight);
