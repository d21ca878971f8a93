// How far the cats get. Every level is built to these figures.

#include "levels/level_data.hpp"
#include "support/level_test.hpp"

using namespace HeroState;

namespace {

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
        const Rect cells{1.0 * firstColumn, 1.0 * topRow, 1.0 * endColumn - firstColumn, 40};
        level->levelData->setTileValueToArea(
            {cells.x * TileSize, cells.y * TileSize, cells.width * TileSize, cells.height * TileSize},
            TileValue::Solid);
    }

    bool standsOnRow(int row) const {
        return hero().yPos == (row - 1) * TileSize && hero().isIn(Standing, Walking, Running);
    }

    enum class Crossing { Falls, Catches, Lands };

    Crossing jumpGap(Cat cat, int gap, int rise) {
        startOnLedge(cat);
        fill(EdgeColumn + gap, 50, FloorRow - rise);
        run(RIGHT);
        stepUntil(Jumping);
        bool climbed = false;
        stepUntil([&] {
            climbed |= hero().isIn(Climbing);
            return hero().isIn(Standing, Running, Sliding);
        });
        release(RIGHT);
        if (!standsOnRow(FloorRow - rise)) return Crossing::Falls;
        return climbed ? Crossing::Catches : Crossing::Lands;
    }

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
        placeHero((EdgeColumn - 1) * TileSize, StandingY);
        Direction side = RIGHT;
        hold(side);
        for (int frame = 0; frame < 1500 && hero().yPos > 4 * TileSize; ++frame) {
            step();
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
        return hero().yVel > 0 && hero().yPos >= StandingY;
    });
    EXPECT_EQ(frames, 39);
    EXPECT_NEAR(StandingY - peak, 27, 1);
    EXPECT_NEAR(hero().centre().x - EdgeColumn * TileSize, 118, 1);

    startOnLedge(Cat::Grey);
    run(RIGHT);
    stepUntil(Jumping);
    hold(LEFT);
    EXPECT_LT(distanceUntil([&] { return hero().isIn(Falling); }), 40);
}

TEST_F(HeroReach, CrossesGapsUpToItsLimit) {
    const struct {
        Cat cat;
        int rise;
        int widestLanding;
        int widestCatch;
    } cases[] = {{Cat::Grey, 0, 7, 12},   {Cat::Small, 0, 7, 10},  {Cat::Big, 1, 6, 9},
                 {Cat::Dark, -4, 10, 13}, {Cat::Glide, 0, 11, 17}, {Cat::Glide, -4, 17, 21}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cat " << static_cast<int>(c.cat) << ", rise " << c.rise);
        EXPECT_EQ(jumpGap(c.cat, c.widestLanding, c.rise), Crossing::Lands);
        EXPECT_EQ(jumpGap(c.cat, c.widestLanding + 1, c.rise), Crossing::Catches);
        EXPECT_EQ(jumpGap(c.cat, c.widestCatch, c.rise), Crossing::Catches);
        EXPECT_EQ(jumpGap(c.cat, c.widestCatch + 1, c.rise), Crossing::Falls);
    }
}

TEST_F(HeroReach, TheGreyCatClimbsSixRowsAndTheOthersThree) {
    for (const Cat cat : {Cat::Grey, Cat::Big, Cat::Water, Cat::Dark, Cat::Small, Cat::Glide}) {
        const int highest = cat == Cat::Grey ? 6 : 3;
        EXPECT_TRUE(climbsWall(cat, highest)) << static_cast<int>(cat);
        EXPECT_FALSE(climbsWall(cat, highest + 1)) << static_cast<int>(cat);
    }
}

TEST_F(HeroReach, WallJumpsUpAShaftOfFiveButNotOfSeven) {
    EXPECT_TRUE(climbsShaft(Cat::Small, 1));
    EXPECT_TRUE(climbsShaft(Cat::Small, 5));
    EXPECT_FALSE(climbsShaft(Cat::Grey, 7));
}

}  // namespace
