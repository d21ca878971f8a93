// Platforms, gates and enemies, and the markers that they look for.

#include <algorithm>
#include <array>

#include "assetc/layout_check/inspection.hpp"
#include "levels/layout_symbols.hpp"

namespace assetc {

namespace {

constexpr std::string_view Across = "HorPathScript";
constexpr std::string_view UpAndDown = "VerPathScript";

// Walkers that need an Across path. The names must match those in EnemySymbols, since checkEnemies
// goes through that table and looks them up here.
constexpr std::array<std::string_view, 10> Patrollers{
    "GoatScript1",    "IceDragonScript1",     "FlameJumperScript1", "DarkSlimeScript1", "SquidScript1",
    "SeaFishScript1", "SeaFishJumperScript1", "MonkeyScript2",      "BoulderScript1",   "FireDragonScript1"};
/// An enemy takes the markers that lie this near to its corner.
constexpr double EnemyReach = 24;
// The size of the box, from a platform's corner, in which its path is looked for.
constexpr Point PlatformReach{64, 16};

// There is no 13, so a plain range test would let a wrong sign through.
constexpr std::array SignNumbers{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14};

// Takes the symbol's x and y as the centre, and its width for both sides; the height plays no
// part. A symbol at (100, 100) of width 40 gives the box from (80, 80) to (120, 120).
Rect centredBox(const LayoutSymbol& symbol) {
    return {symbol.x - symbol.width / 2, symbol.y - symbol.width / 2, symbol.width, symbol.width};
}

// A yellow platform accepts a path of either direction, a red one only an Across path. A wheel
// needs at least one green platform that meets its box; how many it has is not checked.
void checkPlatforms(Inspection& level) {
    for (const LayoutSymbol* platform : level.all({"YellowPlatformScript", "RedPlatformScript"})) {
        const Rect reach{platform->x, platform->y, PlatformReach.x, PlatformReach.y};
        const bool mayRise = platform->symbolClass == "YellowPlatformScript";
        if (level.lastMeeting(Across, reach) || (mayRise && level.lastMeeting(UpAndDown, reach))) continue;
        level.fault(*platform, mayRise ? "needs a path: name it \"path X1 X2\" or \"vpath Y1 Y2\""
                                       : "needs a path: name it \"path X1 X2\"");
    }
    for (const LayoutSymbol* wheel : level.all("CircularEngineScript")) {
        if (!level.lastMeeting("GreenPlatformScript", centredBox(*wheel))) {
            level.fault(*wheel, "needs a GreenPlatformScript inside its box for each platform");
        }
    }
}

// A gate's first parameter is its id, the second the number of levers that it takes. "gate_2_3"
// needs at least three levers whose first parameter is 2, of any of the five classes, and more are
// accepted.
void checkGates(Inspection& level) {
    const auto levers = level.all({"LeverLeftScript", "LeverRightScript", "LeverBigRightScript", "LeverTimedLeftScript",
                                   "LeverTimedRightScript"});
    for (const LayoutSymbol* gate : level.all({"GateScript", "BigGateScript"})) {
        const int id = gate->getParam(1);
        const auto found =
            std::ranges::count_if(levers, [id](const LayoutSymbol* lever) { return lever->getParam(1) == id; });
        // Tested first, because with a count of 0 the comparison below would always be satisfied
        // and the bad name would go unnoticed.
        if (gate->getParam(2) < 1) {
            level.fault(*gate, "name it \"gate_ID_LEVERS\", with at least one lever");
        } else if (found < gate->getParam(2)) {
            level.fault(*gate,
                        "can never open: there are " + std::to_string(found) + " levers of id " + std::to_string(id));
        }
    }
}

void checkParameters(Inspection& level) {
    for (const LayoutSymbol* sign : level.all("TutorialScript")) {
        if (std::ranges::count(SignNumbers, sign->getParam(1)) == 0)
            level.fault(*sign, "signs are numbered 0 to 12, and 14");
    }
    for (const LayoutSymbol* symbol : level.all({"GeiserRockScript", "SpiderScript1"})) {
        if (symbol->getParam(1) < 1) level.fault(*symbol, "needs its reach in tiles, as in \"reach_4\"");
    }
    // A path with an empty box could meet no platform or enemy that looks for it.
    for (const LayoutSymbol* path : level.all({Across, UpAndDown})) {
        if (path->x <= 0 || path->box().isEmpty()) level.fault(*path, "needs a length, and x above 0");
    }
}

// Checks symbols that depend on another: a hub on its ray, darkness on an entrance, and some
// actors on a liquid in the level.
void checkSurroundings(Inspection& level) {
    const auto rays = level.all("CircularRayScript");
    for (const LayoutSymbol* hub : level.all("FireBrickScript")) {
        // Both boxes are built round their symbols' positions, so the ray is tested by its reach
        // and not by its placed box.
        const auto meetsHub = [&](const LayoutSymbol* ray) { return centredBox(*ray).intersects(centredBox(*hub)); };
        if (std::ranges::none_of(rays, meetsHub)) level.fault(*hub, "needs a CircularRayScript round it");
    }
    for (const LayoutSymbol* dark : level.all("DarkCollisionArea")) {
        // Proves one entrance for each dark area. Whether every opening has its own is left to the
        // author of the map.
        if (!level.lastMeeting("DarkCollisionEntranceArea", dark->box())) {
            level.fault(*dark, "needs a DarkCollisionEntranceArea inside each opening");
        }
    }
    for (const LayoutSymbol* floater : level.all({"FloatingIceScript", "MonkeyRedScript1", "MonkeyRedScript2"})) {
        // The water may be anywhere in the level; its place relative to the floater is not looked
        // at.
        if (level.count("WaterCollisionScript1") == 0) level.fault(*floater, "needs water");
    }
    for (const LayoutSymbol* jumper : level.all("FlameJumperScript1")) {
        if (level.count("LavaCollisionScript1") == 0) level.fault(*jumper, "needs lava");
    }
}

void checkGroups(Inspection& level) {
    for (const LayoutSymbol* group : level.all("GroupScript")) {
        // A group meets its own box, so the answer is the group itself unless a later one overlaps
        // it. Of two that overlap, the earlier is therefore the one reported.
        if (level.lastMeeting("GroupScript", group->box()) != group) level.fault(*group, "overlaps a later group");
        for (const LayoutSymbol* liquid : level.all({"WaterCollisionScript1", "LavaCollisionScript1"})) {
            // A liquid is tested by the single point at x 0 on its surface. A group from x 1
            // onwards may cover the surface without a fault.
            if (group->box().contains({0, liquid->y}))
                level.fault(*group, "would put the liquid to sleep: keep it off x 0");
        }
    }
}

}  // namespace

void checkMachines(Inspection& level) {
    for (const auto rule : {checkPlatforms, checkGates, checkParameters, checkSurroundings, checkGroups}) rule(level);
}

// Goes through the game's table of enemies for the anchor of each class, so that the path is
// looked for round the enemy's corner and not round the symbol's x and y.
void checkEnemies(Inspection& level) {
    for (const SymbolRule<EnemyType>& rule : EnemySymbols) {
        const bool patrols = std::ranges::count(Patrollers, rule.symbolClass) > 0;
        for (const LayoutSymbol* enemy : level.all(rule.symbolClass)) {
            const Point corner = rule.anchor.positionOf(*enemy);
            // A square of 48 pixels with the corner in its middle: for (200, 100) it spans x 176
            // to 224 and y 76 to 124. A path need only meet it, not cover it.
            const Rect reach{corner.x - EnemyReach, corner.y - EnemyReach, 2 * EnemyReach, 2 * EnemyReach};
            if (patrols && !level.lastMeeting(Across, reach))
                level.fault(*enemy, "needs a path: name it \"path X1 X2\"");
            // The one enemy here that is tested for an upright path. It is not among the
            // Patrollers, so it is not asked for an Across path as well.
            if (rule.symbolClass == "SmallPollenScript2" && !level.lastMeeting(UpAndDown, reach)) {
                level.fault(*enemy, "needs a path: name it \"vpath Y1 Y2\"");
            }
        }
    }
}

}  // namespace assetc
