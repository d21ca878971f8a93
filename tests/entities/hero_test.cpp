/*
 * Puts the hero on small layouts, acts on it with keys, hits and hazards, and checks its state,
 * its position and the global counters in `Utils`. Time passes in two ways: `step` and `stepUntil`
 * advance the level by frames, while `platform.device.wait` moves the clock by milliseconds
 * between them. A level has to be started before the hero is touched, since the other helpers act
 * on the one that exists.
 */
#include "levels/level_data.hpp"
#include "support/level_test.hpp"

using namespace HeroState;

namespace {

class HeroTest : public LevelTest {
protected:
    /// Starts on a flat floor, late enough for hazards to count.
    void startOnFloor(Cat cat = Cat::Grey) {
        start(TestLayout::flat(), cat);
        step(FramesPerSecond);
    }

    // Row 7 is the floor, so a height of 2 fills rows 5 and 6.
    void startAtWall(TileValue wall, int height, int column = 8) {
        startOnFloor();
        for (int row = 7 - height; row < 7; ++row) level->levelData->setTileValueAt(column, row, wall);
    }

    void hitFromTheRight(const Entity* source = nullptr) { hero().hurt(hero().xPos + 20, hero().yPos, source); }

    // The first hit stuns. The second has to come after the short time in which hits are ignored,
    // but before the stun ends. A failed ASSERT leaves only this helper, not the test that called
    // it.
    void kill() {
        hitFromTheRight();
        step(FramesPerSecond);
        hitFromTheRight();
        ASSERT_TRUE(hero().isDead());
    }
};

TEST_F(HeroTest, RunsOnASecondPressWithinTheWindow) {
    // At ratio 1 the window runs from 50 to 200 ms, both included. Its upper end scales with the
    // ratio: 200 * 1.33 is 266, which still runs, and 200 * 0.67 is 134, so 135 is too late.
    const struct {
        int gapMs;
        double ratio;
        bool runs;
    } cases[] = {{49, 1, false}, {50, 1, true}, {200, 1, true}, {201, 1, false}, {266, 1.33, true}, {135, 0.67, false}};
    for (const auto& c : cases) {
        startOnFloor();
        Utils.DOUBLE_TAP_RATIO = c.ratio;
        tap(RIGHT);
        platform.device.wait(c.gapMs);
        tap(RIGHT, 1);
        EXPECT_EQ(hero().isIn(Running), c.runs) << c.gapMs;
    }
}

TEST_F(HeroTest, MeetsEachWallInItsOwnWay) {
    const struct {
        TileValue wall;
        int height;
        int column;
        bool running;
        State expected;
    } cases[] = {
        {TileValue::Solid, 1, 8, false, Hopping},  {TileValue::Ice, 2, 8, false, Climbing},
        {TileValue::Solid, 2, 8, true, HeadPound}, {TileValue::Gate, 2, 8, false, Walking},
        {TileValue::Gate, 2, 8, true, HeadPound},  {TileValue::SheerWall, 2, 8, true, Running},
        {TileValue::Solid, 2, 39, false, Walking},
    };
    for (const auto& c : cases) {
        startAtWall(c.wall, c.height, c.column);
        c.running ? run(RIGHT) : hold(RIGHT);
        // The state is read in the first frame of contact, when the right side of the physics box
        // reaches the wall's column, x 128 for column 8.
        stepUntil([&] { return hero().getAABBPhysics().right() >= c.column * TileSize; });
        EXPECT_EQ(hero().stateMachine.currentState().name(), c.expected.name()) << &c - cases;
        release(RIGHT);
    }
}

TEST_F(HeroTest, ClingsToAWallAndThenSlidesDownIt) {
    startAtWall(TileValue::Solid, 5);
    hold(RIGHT);
    stepUntil(Climbing);
    step(20);
    release(RIGHT);
    stepUntil(Sliding);
    const double y = hero().yPos;
    // It hangs still for 20 steps and moves on the 21st.
    EXPECT_EQ(stepUntil([&] { return hero().yPos != y; }), 21);
    stepUntil(Standing);
    EXPECT_EQ(hero().yPos, hero().originalYPos);
}

TEST_F(HeroTest, IsNotThrownBackWhenItWalksOnAfterSlidingOffIce) {
    start(TestLayout(R"(
        ....................
        ...C................
        ************########)"));
    hold(RIGHT);
    // Lets go 6 short of the end of the ice, so that the hero coasts onto the solid ground.
    stepUntil([&] { return hero().centre().x > 12 * TileSize - 6; });
    release(RIGHT);
    stepUntil([&] { return !hero().IS_ON_ICE; });
    step();
    tap(RIGHT, 1);
    EXPECT_GT(hero().xVel, 0);
}

TEST_F(HeroTest, WadesThroughMudAndCannotRunThere) {
    start(TestLayout(R"(
        ....................
        ....................
        ...C................
        #####..............#
        ####################)")
              .add({"MudCollisionArea", "", 80, 48, 224, 16}));
    hold(RIGHT);
    stepUntil([&] { return hero().IS_IN_MUD; });
    release(RIGHT);
    step(3);
    // Release, a short wait and a new press make a double tap, which on dry ground would start a
    // run.
    hold(RIGHT);
    for (int frame = 0; frame < 2 * FramesPerSecond; ++frame) {
        step();
        ASSERT_FALSE(hero().isIn(Running));
    }
    EXPECT_NEAR(hero().xVel, 0.9, 0.05);
    EXPECT_NEAR(hero().yPos, hero().originalYPos + 8, 1);
}

TEST_F(HeroTest, AHitThrowsItBackAndCostsTime) {
    startOnFloor();
    hitFromTheRight();
    EXPECT_EQ(Utils.TimerPenalty, 5);
    EXPECT_EQ(stepUntil([] { return !Utils.FreezeOn; }), 8);
    const int flight = stepUntil(Standing);
    EXPECT_NEAR(hero().originalXPos - hero().xPos, 26, 1);
    // Counted from the end of the 8 frozen steps, so the stun is over 219 steps after the hit.
    EXPECT_EQ(flight + stepUntil([&] { return !hero().stunHandler.isStunned(); }), 211);

    hitFromTheRight();
    EXPECT_TRUE(hero().isIn(Stun)) << "the stun was over, so this is a first hit again";
}

TEST_F(HeroTest, ASecondHitKillsUnlessItComesTooSoon) {
    const struct {
        bool sameSource;
        int afterMs;
        bool kills;
    } cases[] = {{true, 749, false}, {true, 750, true}, {false, 49, false}, {false, 50, true}};
    for (const auto& c : cases) {
        startOnFloor();
        // The optional lets the entity be destroyed and built again in the same storage, so a hero
        // that knew its attacker by address alone would take the second one for the first.
        std::optional<Entity> source(std::in_place, *level, 0, 0, LEFT);
        hitFromTheRight(&*source);
        platform.device.wait(c.afterMs);
        if (!c.sameSource) source.emplace(*level, 0, 0, LEFT);  // Another entity, at the same address.
        hitFromTheRight(&*source);
        EXPECT_EQ(hero().isDead(), c.kills) << c.afterMs;
    }
}

TEST_F(HeroTest, DeathIsCountedAndEndsTheLevelWhateverHappensNext) {
    Utils.Slot.gameVariables[GameSlot::VARIABLE_DEATHS] = 8;
    startOnFloor();
    kill();
    // None of these three calls may bring the hero back, delay the end or count the death twice:
    // the counter goes from 8 to 9.
    hero().setInsideWater();
    hero().setState(Running);
    hero().gameOver();

    EXPECT_EQ(stepUntil([&] { return level->GAME_OVER_FLAG; }), 240);
    EXPECT_FALSE(hero().sprite->visible);
    level.reset();
    restart();
    EXPECT_EQ(Utils.Slot.gameVariables[GameSlot::VARIABLE_DEATHS], 9);
}

TEST_F(HeroTest, DiesWhenItFallsOutOfTheGrid) {
    start(TestLayout(R"(
        ..........
        ...C......
        ####......)"));
    hold(RIGHT);
    stepUntil([&] { return level->GAME_OVER_FLAG; }, 600);
}

TEST_F(HeroTest, CannotBeHurtWhileItWalksInOrIsGolden) {
    // The level is only built here, so the hero has yet to walk in and can be hit on every step of
    // it up to the fourth picture.
    build(TestLayout(R"(
        ................
        ..E.....C.......
        ################)"));
    stepUntil([&] {
        hitFromTheRight();
        return hero().isIn(LevelStart) && hero().shownClip().currentFrame() == 3;
    });
    stepUntil([&] { return level->isPlaying(); });
    level->setGoldenCat();
    hitFromTheRight();
    // A hit that counts costs 5, so 0 shows that the hits during the walk and the golden one were
    // all ignored.
    EXPECT_EQ(Utils.TimerPenalty, 0);
}

TEST_F(HeroTest, PulsesBrightWhileGolden) {
    startOnFloor();
    const Point onScreen = camera().toScreen(hero().centre().x, hero().centre().y);
    // The shift drops the lower 16 bits, green and blue, of a pixel just below the hero's centre.
    const auto redOfFur = [&] { return colorAt(truncToInt(onScreen.x), truncToInt(onScreen.y) + 3) >> 16; };
    const auto plain = redOfFur();
    level->setGoldenCat();
    step(16);
    EXPECT_GT(redOfFur(), plain);
}

TEST_F(HeroTest, StepsOntoTheGoalAndWinsEvenIfItIsHitThere) {
    startOnFloor();
    const int goalX = truncToInt(hero().centre().x) + 10;
    hero().levelComplete(goalX, false);
    hitFromTheRight();
    EXPECT_EQ(stepUntil([&] { return level->LEVEL_WON_FLAG; }), 10 + 60);
    EXPECT_EQ(hero().centre().x, goalX);
}

TEST_F(HeroTest, LeavesItsStunBehindWhenAnotherCatTakesOver) {
    startOnFloor();
    hitFromTheRight();
    stepUntil(Standing);
    level->changeCat(Cat::Big);
    // Going back to the first cat shows that the stun is not kept for it either.
    level->changeCat(Cat::Grey);
    EXPECT_FALSE(hero().stunHandler.isStunned());
}

TEST_F(HeroTest, TurnsAtOnceInAnUpdraft) {
    startOnFloor();
    Entity updraft(*level, 0, 0, LEFT);
    placeHero(100, 20);
    hero().setInsideAir(updraft);
    tap(LEFT, 1);
    EXPECT_EQ(hero().DIRECTION, LEFT);
    stepUntil([&] { return hero().yVel >= 3; });
    // One more step shows that 3 is the top falling speed and not just a value passed on the way.
    step();
    EXPECT_EQ(hero().yVel, 3);
}

}  // namespace
