#pragma once

#include <optional>
#include <string_view>

#include "base/geometry.hpp"
#include "entities/cats.hpp"
#include "game_utils/level_items.hpp"
#include "levels/worlds/level_plan.hpp"

/// Where a cat waits until the player owns it, and how the meeting goes.
struct JoiningCat {
    Cat cat;
    LevelItems::ItemId item;
    /// Which of its level's collectibles it is.
    int slot = 1;
    std::string_view line;
    Point waitsAt;
    bool (*isMetAt)(Point hero);
    /// While it waits, the middle of the view goes no further than this x.
    std::optional<double> viewStopsAt = {};
    bool watchesHero = false;
    /// The level's camera is cued to `Center` on the meeting, and to `Uncenter` after it.
    bool isFramed = false;
    int framesBeforeLine = 32;
    int framesBeforeTurn = 0;
};

/// For any cat but the first.
const JoiningCat& joiningOf(Cat cat);

/// The script of the level in which that cat waits. It needs a clear way out of the view.
Maker<LevelScript> joiningCat(Cat cat);
