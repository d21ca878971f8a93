#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/geometry.hpp"
#include "game_utils/state_machine.hpp"

class Level;

namespace playtest {

/// Something in a level that a player can watch.
struct Thing {
    const void* identity;
    const std::type_info* type;
    Point position;
    /// Creatures, pick-ups, and the objects that keep time tell their state.
    State state;
    /// What a player calls it besides its class: "comet" for a comet that is still falling, "fallencomet"
    /// for one that has crashed through or struck.
    const char* alias = nullptr;
    /// For a snowman of the memory game: the picture that it shows, or none once it is bowled over.
    const void* face = nullptr;
    bool isProp = false;
};

/// The platforms, gates, creatures, shots and pick-ups that are awake, and the snowmen of the memory game.
std::vector<Thing> thingsIn(const Level& level);

/// The class's name in small letters: "yellowslimeenemy".
const std::string& kindOf(const std::type_info& type);
/// Whether a route's name for a thing, "slime" or "comet", means it.
bool isCalled(const Thing& thing, std::string_view name);
/// "IS_WALL_JUMPING_STATE" gives "wall-jumping".
std::string nameOf(State state);

}  // namespace playtest
