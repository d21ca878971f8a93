#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "assetc/layout/layout_compiler.hpp"
#include "levels/level_data.hpp"

namespace assetc {

/// A level's layout as the rules look at it, and the faults that they have found.
class Inspection {
public:
    using Symbols = std::vector<const LayoutSymbol*>;

    Inspection(const CompiledLayout& layout, int level);

    /// The symbols of these classes, in stacking order.
    Symbols all(std::initializer_list<std::string_view> classes) const;
    Symbols all(std::string_view symbolClass) const { return all({symbolClass}); }
    int count(std::string_view symbolClass) const { return static_cast<int>(all(symbolClass).size()); }
    /// The front-most symbol of a class whose box meets `area`, or null.
    const LayoutSymbol* lastMeeting(std::string_view symbolClass, const Rect& area) const;

    /// Whether there is a level floor whose top is exactly at this point.
    bool isFloor(Point point) const;

    void fault(std::string_view reason);
    void fault(const LayoutSymbol& symbol, std::string_view reason);

    const CompiledLayout& layout;
    const int level;
    /// The bounds, and the collision grid as the level starts.
    LevelData grid;
    std::vector<std::string> faults;
};

// The rules, by subject.
void checkFrame(Inspection& level);
void checkGround(Inspection& level);
void checkCollectables(Inspection& level);
void checkScriptedActors(Inspection& level);
void checkMachines(Inspection& level);
void checkEnemies(Inspection& level);

}  // namespace assetc
