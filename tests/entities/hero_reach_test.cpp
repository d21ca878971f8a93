// How far the cats get. Every level is built to these figures.

#include <array>

#include "levels/level_data.hpp"
#include "support/level_test.hpp"

using namespace HeroState;

namespace {

// Rows count downwards, so a ledge raised by `rise` starts at row `FloorRow - rise`, and a
// negative rise puts it lower.
constexpr int FloorRow = 20;
constexpr int EdgeColumn = 10;
constexpr double StandingY = (FloorRow - 1) * TileSize;

class HeroReach : public LevelTest {
protected:
    /// A ledge that ends at `EdgeColumn`, with a deep pit beyond it.
    void startOnLedge(Cat cat) {
        start(TestLayout::flat(50, 40), cat);
        fill(0, EdgeColumn, FloorRow);
        placeHero(5 * TileSize, StandingY);
    }

    /// Fills columns from a row down to the bottom.
    void fill(int firstColumn, int endColumn, int topRow) {
        // In tiles, with the end column left out: fill(14, 50, 18) covers columns 14 to 49 from
        // row 18 on. The 1.0 factors make the values doubles, because braces reject narrowing from
        // an int variable.
        const Rect cells{1.0 * firstColumn, 1.0 * topRow, 1.0 * endColumn - firstColumn, 40};
        level->levelData->setTileValueToArea(
            {cells.x * TileSize, cells.y * TileSize, cells.width * TileSize, cells.height * TileSize},
            TileValue::Solid);
    }

    // The height alone would also match a hero that passes it in the air, so the state has to be
    // one with its feet on the ground.
    bool standsOnRow(int row) const {
        return hero().yPos == (row - 1) * TileSize && hero().isIn(Standing, Walking, Running);
    }

    enum class Crossing { Falls, Catches, Lands };

    // No jump is pressed: running off the edge starts it. RIGHT stays held until the hero is on
    // its feet or slides down a wall. For the grey cat and a rise of 0, a gap of 7 gives Lands, 12
    // gives Catches and 13 gives Falls.
    Crossing jumpGap(Cat cat, int gap, int rise) {
        startOnLedge(cat);
        fill(EdgeColumn + gap, 50, FloorRow - rise);
        run(RIGHT);
        stepUntil(Jumping);
        // The climb is over by the time the wait ends, so it has to be noted on the way.
        bool climbed = false;
        stepUntil([&] {
            climbed |= hero().isIn(Climbing);
            return hero().isIn(Standing, Running, Sliding);
        });
        release(RIGHT);
        if (!standsOnRow(FloorRow - rise)) return Crossing::Falls;
        return climbed ? Crossing::Catches : Crossing::Lands;
    }

    // The wall fills every column from the edge on, so `xPos` can pass the edge only on top of it.
    // A failed climb has no end state to wait for, hence the fixed time.
    bool climbsWall(Cat cat, int height) {
        startOnLedge(cat);
        fill(EdgeColumn, 50, FloorRow - height);
        hold(RIGHT);
        step(4 * FramesPerSecond);
        release(RIGHT);
        return hero().xPos > EdgeColumn * TileSize;
    }

    /// Jumps from wall to wall, each time the climb is spent.
    bool climbsShaft(Cat cat, int width) {
        startOnLedge(cat);
        fill(EdgeColumn, 50, 1);
        fill(0, EdgeColumn - width, 1);
        // In a narrow shaft the usual starting column 5 lies inside the left wall, which for width
        // 1 covers columns 0 to 8. Column 9 is free at any width.
        placeHero((EdgeColumn - 1) * TileSize, StandingY);
        Direction side = RIGHT;
        hold(side);
        for (int frame = 0; frame < 1500 && hero().yPos > 4 * TileSize; ++frame) {
            step();
            // `yVel` is negative on the way up. Waiting until it is no longer below -0.2 uses up
            // the whole climb before the jump to the other side.
            if (!hero().isIn(Drifting) || hero().yVel < -0.2) continue;
            release(side);
            hold(side = opposite(side));
        }
        release(side);
        return hero().yPos <= 4 * TileSize;
    }

    /// How far the cat moves until `isDone`.
    double distanceUntil(const std::function<bool()>& isDone) {
        const double from = hero().xPos;
        stepUntil(isDone);
        return hero().xPos - from;
    }
};

TEST_F(HeroReach, WalksAndRunsUpToSpeedAndCoastsOnGroundAndIce) {
    const struct {
        char ground;
        bool running;
        double topSpeed;
        int frames;
        double coast;
    } cases[] = {{'#', false, 2, 20, 17}, {'#', true, 3.5, 13, 69}, {'*', false, 2, 49, 65}, {'*', true, 3.5, 30, 113}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ground << (c.running ? " running" : " walking"));
        start(TestLayout({"", "...C", std::string(60, c.ground)}));
        step(FramesPerSecond);
        // Setting the state directly lets the frames be counted from a standstill.
        if (c.running) hero().setState(Running);
        hold(RIGHT);
        EXPECT_EQ(stepUntil([&] { return hero().xVel == c.topSpeed; }), c.frames);
        release(RIGHT);
        EXPECT_NEAR(distanceUntil([&] { return hero().xVel < 0.001; }), c.coast, 1);
    }
}

TEST_F(HeroReach, BrakesAndEndsUpFacingTheOtherWay) {
    for (const auto& [ground, distance] : {std::pair{'#', 31}, {'*', 62}}) {
        start(TestLayout({"", "...C", std::string(60, ground)}));
        run(RIGHT);
        step(40);
        release(RIGHT);
        hold(LEFT);
        EXPECT_NEAR(distanceUntil([&] { return hero().isIn(Standing); }), distance, 1) << ground;
        EXPECT_EQ(hero().DIRECTION, LEFT);
        release(LEFT);
    }
}

TEST_F(HeroReach, JumpsOneFixedArcThatOnlyHoldingBothSidesShortens) {
    startOnLedge(Cat::Grey);
    run(RIGHT);
    stepUntil(Jumping);
    release(RIGHT);
    double peak = StandingY;
    const int frames = stepUntil([&] {
        peak = std::min(peak, hero().yPos);
        // Without the `yVel` test the wait could end at take-off, where the hero is still at
        // standing height.
        return hero().yVel > 0 && hero().yPos >= StandingY;
    });
    EXPECT_EQ(frames, 39);
    // 27 is less than two tiles (32), so the grey cat cannot land straight on a ledge two rows up.
    // Its centre comes down 118 out, past a gap of seven tiles (112) but short of eight (128).
    EXPECT_NEAR(StandingY - peak, 27, 1);
    EXPECT_NEAR(hero().centre().x - EdgeColumn * TileSize, 118, 1);

    startOnLedge(Cat::Grey);
    run(RIGHT);
    stepUntil(Jumping);
    // RIGHT is still held here, so both sides are down.
    hold(LEFT);
    EXPECT_LT(distanceUntil([&] { return hero().isIn(Falling); }), 40);
}

TEST_F(HeroReach, CrossesGapsAsWideAsTheDesignGuideSays) {
    // How much higher the far ledge is, and the widest gap in tiles that each cat lands across or catches the wall of.
    constexpr std::array rises{6, 4, 2, 1, 0, -1, -2, -4, -8};
    using Widths = std::array<int, rises.size()>;
    // Entries line up with `rises` by index; 0 means that no gap tried gave this result.
    constexpr Widths anyLanding{0, 0, 0, 6, 7, 8, 9, 10, 13};
    constexpr Widths anyCatch{0, 7, 9, 9, 10, 11, 11, 13, 15};
    const struct {
        Cat cat;
        Widths landing;
        Widths catching;
    } cases[] = {
        {Cat::Grey, anyLanding, {8, 9, 11, 11, 12, 13, 13, 15, 18}},
        {Cat::Big, anyLanding, {0, 7, 9, 9, 10, 11, 11, 13, 16}},
        {Cat::Water, anyLanding, anyCatch},
        {Cat::Dark, anyLanding, anyCatch},
        {Cat::Small, anyLanding, anyCatch},
        {Cat::Glide, {0, 0, 0, 8, 11, 12, 14, 17, 21}, {0, 10, 14, 15, 17, 18, 19, 21, 24}},
    };
    for (const auto& c : cases) {
        Widths landing{}, catching{};
        for (std::size_t i = 0; i < rises.size(); ++i) {
            // Goes on past the widest expected gap, 24, so that a cat that reaches too far fails
            // as well. Each success overwrites the one before, which leaves the widest.
            for (int gap = 1; gap <= 26; ++gap) {
                const Crossing crossing = jumpGap(c.cat, gap, rises[i]);
                if (crossing == Crossing::Lands) landing[i] = gap;
                if (crossing != Crossing::Falls) catching[i] = gap;
            }
        }
        EXPECT_EQ(landing, c.landing) << "cat " << static_cast<int>(c.cat);
        EXPECT_EQ(catching, c.catching) << "cat " << static_cast<int>(c.cat);
    }
}

TEST_F(HeroReach, WalkingOffAnEdgeCrossesTwoTilesByCatchingTheWall) {
    for (const auto& [gap, crosses] : {std::pair{2, true}, {3, false}}) {
        startOnLedge(Cat::Grey);
        fill(EdgeColumn + gap, 50, FloorRow);
        hold(RIGHT);
        // A hero that misses never gets past the far edge, so the wait also ends 100 below the
        // ledge. For a gap of 2 the other way out is passing column 14.
        stepUntil([&] { return hero().xPos > (EdgeColumn + gap + 2) * TileSize || hero().yPos > StandingY + 100; });
        release(RIGHT);
        EXPECT_EQ(standsOnRow(FloorRow), crosses) << gap;
    }
}

// Tries the last height that works and the first that does not. In the gap table the others also
// get onto a ledge four rows up, but there they meet the wall in mid-jump.
TEST_F(HeroReach, TheGreyCatClimbsSixRowsAndTheOthersThree) {
    for (const Cat cat : {Cat::Grey, Cat::Big, Cat::Water, Cat::Dark, Cat::Small, Cat::Glide}) {
        const int highest = cat == Cat::Grey ? 6 : 3;
        EXPECT_TRUE(climbsWall(cat, highest)) << static_cast<int>(cat);
        EXPECT_FALSE(climbsWall(cat, highest + 1)) << static_cast<int>(cat);
    }
}

TEST_F(HeroReach, AWallJumpRisesFiftyOneAndIsLevelAgainSeventyFiveOut) {
    startOnLedge(Cat::Grey);
    fill(EdgeColumn, 50, 1);
    hold(RIGHT);
    stepUntil([&] { return hero().isIn(Drifting) && hero().yVel >= -0.2; });
    release(RIGHT);
    const Point from = hero().position();
    hold(LEFT);
    step();
    ASSERT_TRUE(hero().isIn(WallJumping));
    Point peak = from;
    stepUntil([&] {
        if (hero().yPos < peak.y) peak = hero().position();
        return hero().yVel > 0 && hero().yPos >= from.y;
    });
    release(LEFT);
    EXPECT_NEAR(from.y - peak.y, 51, 1);
    EXPECT_NEAR(from.x - peak.x, 45, 1);
    EXPECT_NEAR(from.x - hero().xPos, 75, 1);
}

TEST_F(HeroReach, WallJumpsUpAShaftOfFiveButNotOfSeven) {
    EXPECT_TRUE(climbsShaft(Cat::Small, 1));
    EXPECT_TRUE(climbsShaft(Cat::Small, 5));
    EXPECT_FALSE(climbsShaft(Cat::Grey, 7));
}

}  // namespace
