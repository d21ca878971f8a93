// What the levels' scripts, cameras and cutscenes look for in their layouts.

#include <algorithm>
#include <array>
#include <limits>

#include "assetc/layout_check/inspection.hpp"

namespace assetc {

namespace {

// An infinite bound lets the two comparisons in checkNeed pass for each finite x, so a row without
// a range needs no case of its own.
constexpr double Anywhere = std::numeric_limits<double>::infinity();
constexpr int Any = std::numeric_limits<int>::max();

/// Between `least` and `most` of a symbol must have their x in a range.
struct Need {
    // Both ends of the x range count as inside. The row for level 32 reads: no
    // FullAreaCollisionScript at x 2321 or beyond, while one at x 2320 is allowed.
    int level;
    std::string_view symbolClass;
    int least = 1;
    int most = Any;
    double fromX = -Anywhere;
    double toX = Anywhere;
};

// Both ends get the same x, so the comparison is exact: for 112, a brick at 112.5 does not count.
// A second symbol at the same x does no harm, as there is no upper limit.
constexpr Need oneAt(int level, std::string_view symbolClass, double x) {
    return {level, symbolClass, 1, Any, x, x};
}

constexpr std::string_view Brick = "SmallBrickScript";
constexpr std::string_view Door = "DoorScript";
constexpr std::string_view Barrier = "FullAreaCollisionScript";

// clang-format off
constexpr Need Needs[] = {
    {5, "BigAcornScript1"}, {5, Brick, 3, 3},
    {6, Door, 1, 1},
    oneAt(7, Brick, 112), oneAt(7, Brick, 128), oneAt(7, Brick, 144),
    oneAt(7, Brick, 352), oneAt(7, Brick, 368), oneAt(7, Brick, 384),
    {9, "PandaScript1"},
    {11, "TutorialScript", 1, Any, -Anywhere, 175}, {11, "CatSpotScript"},
    {14, Door, 1, 1},
    {16, Door, 1, 1},
    {17, "BellGuyScript1"}, {17, "LeverLeftScript", 1, Any, -Anywhere, 607}, {17, "GateScript"},
    {19, "GateScript", 1, Any, -Anywhere, 899}, {19, "GateScript", 1, Any, 911, 1140},
    {24, Door, 1, 1}, {24, "LeverBigRightScript"}, oneAt(24, "BigGateScript", 1264), {24, Barrier, 0, 0},
    {25, "PandaScript1"},
    {26, Door, 1, 1},
    {32, Barrier, 0, 0, 2321},
    {33, "BellGuyScript1"}, {33, "LeverLeftScript", 1, Any, -Anywhere, 607}, {33, "GateScript"},
    {38, Door, 1, 1},
    {41, "PandaScript1"},
    {46, Door, 3, 3}, oneAt(46, Door, 224), oneAt(46, Door, 272), oneAt(46, Door, 320),
    {54, "RedIslanderScript1"},
};
// clang-format on

constexpr int SnowmenLevel = 52;
constexpr int SnowmenPictures = 8;

// Knows two wordings only, so a row's `most` should be either its `least` or Any; a limit in
// between would be enforced but not told. The row {5, Brick, 3, 3} gives "exactly 3
// SmallBrickScript".
std::string describeNeed(const Need& need) {
    std::string text = need.least == need.most ? "exactly " : "at least ";
    text += std::to_string(need.least) + ' ' + std::string(need.symbolClass);
    // Tested before the open ends: the two infinities differ in sign, so a row without a range
    // falls through and prints no x at all.
    if (need.fromX == need.toX) return text + " at x " + describe(need.fromX);
    if (need.fromX > -Anywhere) text += " from x " + describe(need.fromX);
    if (need.toX < Anywhere) text += " up to x " + describe(need.toX);
    return text;
}

// Counts the symbols of the row's class whose x lies in its range, and reports the row once if the
// count is out of bounds.
void checkNeed(Inspection& level, const Need& need) {
    // Either class of small brick meets a Brick row. In level 5, two SmallBrickScript and one
    // SmallBrickScript2 make the three that are needed.
    const auto symbols =
        need.symbolClass == Brick ? level.all({Brick, "SmallBrickScript2"}) : level.all(need.symbolClass);
    const auto found = std::ranges::count_if(
        symbols, [&](const LayoutSymbol* symbol) { return symbol->x >= need.fromX && symbol->x <= need.toX; });
    if (found < need.least || found > need.most) {
        level.fault("this level's script needs " + describeNeed(need) + ", and there are " + std::to_string(found));
    }
}

// Each picture from 1 to 8 must be the first parameter of some snowman. Two with the same picture
// are accepted, and a missing one gets a fault of its own.
void checkSnowmen(Inspection& level) {
    const auto snowmen = level.all("SnowmanMinigameScript");
    for (int picture = 1; picture <= SnowmenPictures; ++picture) {
        if (std::ranges::none_of(snowmen, [&](const LayoutSymbol* one) { return one->getParam(1) == picture; })) {
            level.fault("the game needs a SnowmanMinigameScript named \"snowman_" + std::to_string(picture) + '"');
        }
    }
}

}  // namespace

// Rows of the table are matched by level number, and a level may have several. Besides the needs,
// a Door row serves as the permission for doors, so a level with a new door must get a row here
// too.
void checkScriptedActors(Inspection& level) {
    bool mayHaveDoors = false;
    for (const Need& need : Needs) {
        if (need.level != level.level) continue;
        checkNeed(level, need);
        mayHaveDoors |= need.symbolClass == Door;
    }
    // Without a Door row each door is reported by itself, so that the message carries the place of
    // that door.
    for (const LayoutSymbol* door : level.all(Door)) {
        if (!mayHaveDoors) level.fault(*door, "the save has no place for a door of this level");
    }
    // These three are faults in whatever level they are placed, as the test does not look at the
    // level number.
    for (const LayoutSymbol* actor : level.all({"GiantWoodBeetleScript1", "GiantWoodBeetleScript2", "BigCatScript1"})) {
        level.fault(*actor, "only its level's script may place it");
    }
    if (level.level == SnowmenLevel) checkSnowmen(level);
}

}  // namespace assetc
