/*
 * Puts each cat through what sets it apart from the others: swimming, skipping, creeping, width,
 * lamp, glide and celebration. The tests press keys, step the level until the cat is in some
 * state, and then measure where it is. Those with water go through swimUntil, which moves the cat
 * in and out of the water as it crosses the surface.
 */
#include "display/container.hpp"
#include "display/image.hpp"
#include "levels/level_data.hpp"
#include "picture.hpp"
#include "support/level_test.hpp"

using namespace HeroState;

namespace {

class Cats : public LevelTest {
protected:
    static constexpr int SeaLevel = 4 * TileSize;

    /// A bank, and beyond it deep water that is level with the bank's top.
    void startBySea(Cat cat) {
        std::vector<std::string> rows(13, "########");
        std::fill_n(rows.begin(), 4, "");
        rows[3] = "...C";
        // The bank is 8 tiles wide, while the bottom row stretches the level to 80 and so makes
        // room for the sea.
        rows.back().assign(80, '#');
        start(TestLayout(rows), cat);
        Utils.SEA_LEVEL = SeaLevel;
    }

    /// Steps with the surface telling the cat when it has gone through.
    int swimUntil(const std::function<bool()>& isDone) {
        return stepUntil([&] {
            const double depth = hero().centre().y - SeaLevel;
            // The centre must be 4 past the surface before the cat changes over, in either
            // direction, so one that bobs at the surface does not flip at each step.
            if (!hero().IS_IN_WATER && depth > 4) hero().setInsideWater();
            if (hero().IS_IN_WATER && depth < -4) hero().setOutsideWater();
            return isDone();
        });
    }

    bool isLampLit() const {
        bool lit = false;
        Utils.topWorld->forEachChild([&](const Node& child) {
            const auto* image = dynamic_cast<const Image*>(&child);
            // Pictures are compared by address, so the image must use the atlas's own frame; a
            // copy with equal values would not count.
            lit |= image && image->visible && &image->picture() == &"darkCatLight"_sprites.frame();
        });
        return lit;
    }
};

TEST_F(Cats, SwimOneStrokeAtATimeAndLeapOut) {
    startBySea(Cat::Grey);
    placeHero(200, 150);
    hero().setInsideWater();
    tap(RIGHT, 5);
    EXPECT_TRUE(hero().isIn(Floating)) << "too soon after the splash";

    const Point from = hero().position();
    tap(RIGHT, 9);
    tap(LEFT, 9);
    // A stroke right and a stroke left do not cancel out: the cat ends up further right, and both
    // together lift it by about 22.
    EXPECT_NEAR(hero().xPos - from.x, 27, 1);
    EXPECT_NEAR(from.y - hero().yPos, 22, 1);

    swimUntil([&] {
        // Pressing and letting go in each step gives a fresh press every time, so the cat strokes
        // again as soon as it is able to.
        hold(RIGHT);
        release(RIGHT);
        return !hero().IS_IN_WATER;
    });
    // The first step with a downward speed marks the top of the leap, where the cat's lower edge
    // is about 33 above the water.
    swimUntil([&] { return hero().yVel > 0; });
    EXPECT_EQ(hero().DIRECTION, RIGHT);
    EXPECT_NEAR(SeaLevel - (hero().yPos + Hero::Size), 33, 1.5);
}

TEST_F(Cats, OnlyTheWaterCatSkipsOverWaterAndOnlyWhileHeld) {
    startBySea(Cat::Grey);
    run(RIGHT);
    swimUntil([&] { return hero().IS_IN_WATER; });
    EXPECT_LT(hero().xPos, 300);
    release(RIGHT);

    startBySea(Cat::Water);
    run(RIGHT);
    swimUntil([&] { return hero().IS_IN_WATER || hero().xPos > 800; });
    EXPECT_FALSE(hero().IS_IN_WATER);
    const auto skipFrom = [&] {
        // The cat is still in its jump when this is called a second time. Waiting for the fall
        // first keeps the same skip from being counted twice.
        swimUntil([&] { return hero().isIn(FallingRunning); });
        swimUntil([&] { return hero().isIn(Jumping); });
        return hero().xPos;
    };
    const double first = skipFrom();
    const double second = skipFrom();
    EXPECT_NEAR(second - first, 111, 2);
    release(RIGHT);
    swimUntil([&] { return hero().IS_IN_WATER; });
    // Without the key there is no further skip, so the cat goes under within about one skip's
    // length.
    EXPECT_LT(hero().xPos, second + 120);
}

TEST_F(Cats, OnlyTheSmallCatCreepsThroughAHole) {
    // The block spans x = 96 to 144, and the gap beneath it is one tile high. A cat that does not
    // fit climbs the block's side instead.
    const TestLayout tunnel({"", "......###.......", "......###.......", "......###.......", "......###.......",
                             "...C..ooo.......", "################"});
    start(tunnel, Cat::Dark);
    hold(RIGHT);
    stepUntil(Climbing);
    release(RIGHT);

    start(tunnel, Cat::Small);
    run(RIGHT);
    stepUntil(WalkingHole);
    step(20);
    EXPECT_EQ(hero().xVel, 0.7);
    release(RIGHT);
    stepUntil(StandingHole);
    hold(LEFT);
    stepUntil(TurningHole);
    stepUntil(Walking);
    // Turned round inside the hole, the cat walks again once it is out on the side it came from.
    EXPECT_LT(hero().centre().x, 6 * TileSize);
    release(LEFT);
    hold(RIGHT);
    stepUntil([&] { return hero().xPos > 9 * TileSize && hero().isIn(Walking); });
}

TEST_F(Cats, TheBigCatIsWider) {
    for (const auto& [cat, stopsAt] : {std::pair{Cat::Grey, 116}, {Cat::Big, 114}}) {
        start(TestLayout::flat(), cat);
        level->levelData->setTileValueAt(8, 6, TileValue::Gate);
        tap(RIGHT, 90);
        // The gate begins at 8 * 16 = 128. The big cat is held 2 sooner than the grey one.
        EXPECT_EQ(hero().xPos, stopsAt);
    }
}

TEST_F(Cats, TheDarkCatsLampBurnsInTheDarkWhileItIsInPlay) {
    start(TestLayout::flat(), Cat::Dark);
    step();
    EXPECT_FALSE(isLampLit());
    level->IS_DARK = true;
    step();
    EXPECT_TRUE(isLampLit());
    // The lamp needs a dark level and the dark cat, and that cat must not be out of the game. Each
    // condition is changed by itself, with a step after it for the lamp to follow.
    level->changeCat(Cat::Grey);
    step();
    EXPECT_FALSE(isLampLit());
    level->changeCat(Cat::Dark);
    hero().gameOver();
    step();
    EXPECT_FALSE(isLampLit());
}

TEST_F(Cats, TheGlideCatEarnsItsAchievementWithOneLongGlide) {
    std::vector<std::string> rows(30, "########");
    std::fill_n(rows.begin(), 4, "");
    rows[3] = "...C";
    // The drop from the bank to the floor is 25 tiles, which leaves room for a glide of 150 steps.
    rows.back().assign(60, '#');
    start(TestLayout(rows), Cat::Glide);
    run(RIGHT);
    stepUntil(FallingRunning);
    EXPECT_EQ(stepUntil([] { return Utils.GLIDE_ACHIEVEMENT_JUST_ONCE; }), 150);
}

TEST_F(Cats, EachCelebratesWithItsOwnSounds) {
    const struct {
        Cat cat;
        const char* sound;
        int times;
    } cases[] = {{Cat::Grey, "cat_grey_victory_jump", 4},
                 {Cat::Big, "cat_chomp", 1},
                 {Cat::Water, "cat_grey_victory_jump", 2},
                 {Cat::Small, "cat_purr", 1}};
    for (const auto& c : cases) {
        start(TestLayout::flat(), c.cat);
        hero().levelComplete(60, false);
        // The sounds are counted over five seconds, long enough for those that repeat.
        step(5 * FramesPerSecond);
        EXPECT_EQ(timesPlayed(c.sound), c.times) << c.sound;
    }
}

}  // namespace
