// The bounds, the way in and the ways out.

#include <algorithm>
#include <array>
#include <cmath>

#include "assetc/layout_check/inspection.hpp"

namespace assetc {

namespace {

/// Everything but the cat meets a wall here.
constexpr double WidestLevel = 4096;
// The smallest room that checkBounds accepts between the camera margins, and the least height of a
// level. Margins at 0 and 454 are one pixel too close.
constexpr Point LargestView{455, 216};
constexpr std::array LevelsWithSecretExit{4, 14, 20, 30, 34, 43};
// In pixels, as are the positions it is added to.
constexpr double ExitWidth = 32;
/// From a spot's origin to where the cat stands on it.
constexpr double SpotMiddle = 24;

// The tests are independent, so one wrong bound can give several faults.
void checkBounds(Inspection& level) {
    const LevelData& grid = level.grid;
    if (grid.START_X != 0 || grid.START_Y != 0)
        level.fault("the LevelStartScript must be at (0, 0), where the grid is");
    if (grid.END_X > WidestLevel) level.fault("a level is at most 4096 pixels wide");
    if (grid.LEFT_MARGIN < 0 || grid.RIGHT_MARGIN > grid.END_X) level.fault("a camera margin lies outside the level");
    if (grid.RIGHT_MARGIN - grid.LEFT_MARGIN < LargestView.x || grid.END_Y < LargestView.y) {
        level.fault("between its margins a level must be as large as the largest view, " + describe(LargestView));
    }
}

/// A symbol may stand out of the map, as a backdrop does, but one wholly beyond it is never seen nor met.
void checkPlaces(Inspection& level) {
    const Rect map{0, 0, level.layout.size.x, level.layout.size.y};
    for (const LayoutSymbol& symbol : level.layout.clip.children) {
        // Grown by a hair, so that a symbol of no size on the map's edge counts as on it.
        const Rect box = symbol.box();
        const Rect grown{box.x - 0.5, box.y - 0.5, box.width + 1, box.height + 1};
        // The sum is not finite if either edge is infinite or not a number, so one test covers
        // both. It comes first because comparisons with such values say nothing useful about the
        // place.
        if (!std::isfinite(box.right() + box.bottom()) || !grown.intersects(map)) {
            level.fault(symbol, "lies outside the map, which is " + describe(map.width) + " by " +
                                    describe(map.height) + " pixels");
        }
    }
}

// Follows the cat's way from the exit to its starting point, and expects one to exist: the caller
// passes a hero that was found.
void checkWalkIn(Inspection& level, const LayoutSymbol& hero) {
    if (!hero.isFlipped()) level.fault(hero, "the cat must face the way it runs in: name it \"right\"");
    const auto exits = level.all({"ExitScript", "ExitDynamicScript"});
    if (exits.empty()) return level.fault("there is no ExitScript for the cat to come in by");

    // With several exits the last in stacking order is taken, as is done with the heroes in
    // checkFrame.
    const LayoutSymbol& exit = *exits.back();
    if (exit.y != hero.y) level.fault(exit, "must be at the cat's height, y " + describe(hero.y));
    if (exit.x < TileSize) level.fault(exit, "must be at x 16 or more");
    // Half a tile to the left of the hero's x must be clear of the exit. An exit at x 16 ends at
    // 48, so the hero starts at 56 or more.
    if (hero.x - TileSize / 2 < exit.x + ExitWidth) {
        level.fault(
            hero, "would leave again at once: start at x " + describe(exit.x + ExitWidth + TileSize / 2) + " or more");
    }
    // Steps of half a tile cannot skip a cell. The walk starts one exit's width before the exit,
    // but not left of the level: with the exit at 16 the points are 0, 8, 16 and so on up to the
    // hero. The first gap ends the check, so a long pit gives one fault.
    for (double x = std::max(0.0, exit.x - ExitWidth); x <= hero.x; x += TileSize / 2) {
        const Point below{x, hero.y + TileSize};
        // Up to one tile past the exit's x, solid ground is enough. There the cell above may be
        // filled, which isFloor would refuse.
        const bool isDoorway = x < exit.x + TileSize && isSolid(level.grid.getTileValueAt(below));
        if (!level.isFloor(below) && !isDoorway) {
            return level.fault(hero,
                               "the walk in needs level floor 16 below it, but there is none at " + describe(below));
        }
    }
}

void checkSpots(Inspection& level) {
    if (level.count("CheckeredSpotScript") == 0) level.fault("there is no goal (CheckeredSpotScript)");
    // The list holds no level twice, so this is 0 or 1 and serves both as the wanted count and as
    // the choice of message.
    const int secretExits = static_cast<int>(std::ranges::count(LevelsWithSecretExit, level.level));
    if (level.count("SecretSpotScript") != secretExits) {
        level.fault(secretExits ? "this level needs one SecretSpotScript"
                                : "a SecretSpotScript would open nothing here");
    }
    for (const LayoutSymbol* spot : level.all({"CheckeredSpotScript", "SecretSpotScript", "CatSpotScript"})) {
        // isFloor needs the exact top, so a spot one pixel above or below its floor is a fault.
        if (!level.isFloor({spot->x + SpotMiddle, spot->y})) level.fault(*spot, "must lie on the top of a level floor");
    }
}

}  // namespace

// The rules do not build on each other; their order is the order of the faults.
void checkFrame(Inspection& level) {
    checkPlaces(level);
    checkBounds(level);
    checkSpots(level);
    for (const char* single : {"HeroScript", "GoldenCatScript"}) {
        if (level.count(single) != 1) level.fault(std::string("there must be exactly one ") + single);
    }
    // The count above only reports a missing hero and goes on, so the list must be tested before
    // its last element is taken.
    if (const auto heroes = level.all("HeroScript"); !heroes.empty()) checkWalkIn(level, *heroes.back());
}

}  // namespace assetc
