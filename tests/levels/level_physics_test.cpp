/*
 * Checks how boxes are pushed out of tiles, first with a bare probe against one column of cells
 * and then with the walking cat on a hill and on a board. The probe resolves its collision while
 * it is being built, so a case is just a position, a velocity and the result. The cat's tests run
 * whole frames and check its state or its box in every one of them.
 */
#include "levels/level_physics.hpp"

#include "levels/level_data.hpp"
#include "support/level_test.hpp"

namespace {

/// A 16-pixel box that notes what the physics tells it.
struct Probe : Entity {
    // The velocity must be set before the collision call, which uses it to tell which way the box
    // came. It is not added to the position: `at` is where the box stands after its move. The
    // callbacks reach the overrides below because the object is already a Probe in this body, and
    // `told` is built before the body runs.
    Probe(Level& level, Point at, Point velocity) : Entity(level, at.x, at.y, LEFT) {
        aabbPhysics = {0, 0, 16, 16};
        xVel = velocity.x;
        yVel = velocity.y;
        collideWithTiles();
    }

    void groundCollision() override { told += "ground "; }
    void noGroundCollision() override { told += "air "; }
    void ceilCollision() override { told += "ceiling "; }
    void wallCollision(TileValue) override { told += "wall "; }

    // Callbacks are appended in order, so a second or unexpected one makes the text differ.
    std::string told;
};

using LevelPhysicsTest = LevelTest;
using enum TileValue;

TEST_F(LevelPhysicsTest, ResolvesABoxAgainstAColumnOfCells) {
    // The cells lie at x 160 to 176, from y 48 down.
    const struct {
        const char* what;
        std::vector<TileValue> cells;
        Point at;
        Point velocity;
        Point expected;
        const char* told;
    } cases[] = {
        {"lands", {Empty, Solid}, {160, 51}, {0, 3}, {160, 48}, "ground "},
        {"is about to land", {Empty, Solid}, {160, 42}, {0, 3}, {160, 42}, ""},
        {"has its middle past the edge", {Empty, Solid}, {168, 48}, {0, 1}, {168, 48}, "air "},
        {"sinks into a gate", {Empty, Gate}, {160, 51}, {0, 3}, {160, 51}, ""},
        {"sinks into a hole", {Empty, Hole}, {160, 51}, {0, 3}, {160, 51}, ""},
        {"falls through filler", {Empty, Filler}, {160, 51}, {0, 3}, {160, 51}, "air "},
        {"rises through solid", {Solid}, {160, 62}, {0, -3}, {160, 62}, ""},
        {"bumps a ceiling with its corner", {Ceiling}, {146, 62}, {0, -3}, {146, 64}, "ceiling "},
        {"meets a wall on its right", {Empty, Solid}, {146, 64}, {2, -1}, {144, 64}, "wall "},
        {"meets a wall on its left", {Empty, Hole}, {174, 64}, {-2, -1}, {176, 64}, "wall "},
        {"finds no wall under a platform", {OneWay, Solid}, {146, 64}, {2, -1}, {146, 64}, ""},
        {"meets the edge of the world", {}, {-2, 64}, {-2, -1}, {0, 64}, "wall "},
        {"is above a slope", {Empty, SlopeDown, Solid}, {160, 54}, {0, 1}, {160, 54}, ""},
        {"lands on a slope down", {Empty, SlopeDown, Solid}, {160, 57}, {0, 1}, {160, 55}, "ground "},
        {"lands on a slope up", {Empty, SlopeUp, Solid}, {160, 58}, {0, 1}, {160, 56}, "ground "},
        {"gentle down, upper", {Empty, GentleDownUpper, Solid}, {160, 53}, {0, 1}, {160, 51.5}, "ground "},
        {"gentle down, lower", {Empty, GentleDownLower, Solid}, {160, 61}, {0, 1}, {160, 59.5}, "ground "},
        {"gentle up, lower", {Empty, GentleUpLower, Solid}, {160, 61}, {0, 1}, {160, 59.5}, "ground "},
        {"gentle up, upper", {Empty, GentleUpUpper, Solid}, {160, 53}, {0, 1}, {160, 51.5}, "ground "},
        {"is lifted onto the foot of a slope", {Empty, SlopeUp, Solid}, {155, 65}, {2, 1}, {155, 61}, "ground "},
    };
    start(TestLayout::flat());
    for (const auto& c : cases) {
        for (std::size_t i = 0; i < 3; ++i) {
            // One level serves all the cases, so cells that a case does not list are emptied, or
            // those of the case before would remain.
            level->levelData->setTileValueAt(10, 3 + i, i < c.cells.size() ? c.cells[i] : Empty);
        }
        const Probe probe(*level, c.at, c.velocity);
        EXPECT_EQ(probe.xPos, c.expected.x) << c.what;
        EXPECT_EQ(probe.yPos, c.expected.y) << c.what;
        EXPECT_EQ(probe.told, c.told) << c.what;
    }
}

TEST_F(LevelPhysicsTest, CarriesTheCatOverAHillWithoutAFall) {
    start(TestLayout(R"(
        ..................
        ..................
        ......./==\.......
        ...C../####\......
        ##################)"));
    hold(RIGHT);
    double top = hero().yPos;
    stepUntil([&] {
        // Checked in every frame, so even a single frame of falling at a change of slope fails the
        // test.
        EXPECT_TRUE(hero().isIn(HeroState::Standing, HeroState::Walking)) << hero().xPos;
        top = std::min(top, hero().yPos);
        return hero().xPos > 14 * TileSize;
    });
    // The hill is two rows high and y grows downward, so the smallest y is 32 pixels less than at
    // the start. The cat then has to be back at its first height.
    EXPECT_EQ(top, hero().originalYPos - 2 * TileSize);
    EXPECT_EQ(hero().yPos, hero().originalYPos);
}

TEST_F(LevelPhysicsTest, ACatOnABoardStillMeetsWallsAndTheViewsEdges) {
    // The board runs from the level's left edge into a wall at x 160.
    for (const Direction side : {RIGHT, LEFT}) {
        start(TestLayout(R"(
            ..........#.......
            ..........#.......
            ..........#.......
            ..........#.......
            ..C.......#.......
            ==========#.......
            ..................
            ##################)"));
        hold(side);
        // Three seconds of walking from column 2 give the cat time to reach either end and go on
        // pushing against it.
        for (int frame = 0; frame < 180; ++frame) {
            step();
            const Rect box = hero().getAABBPhysics();
            // The right limit is the wall at x 160, the left one is the edge of the camera's view.
            // Standing on the board must not switch off either check.
            ASSERT_LE(box.right(), 10 * TileSize) << frame;
            ASSERT_GE(box.x, camera().LEFT_MARGIN) << frame;
        }
        release(side);
    }
}

}  // namespace
