/*
 * Checks the walk-in at the start of a level in both editions, and the rules that cutscenes in
 * general follow, using a tiny one defined here. The walk-in starts the cat 24 pixels before the
 * exit marker and must hand over control on the start spot. The small cutscene waits for a
 * callback that the test holds, which lets the test decide when it advances, even after the level
 * is gone.
 */
#include "levels/cutscenes/cutscene.hpp"

#include "levels/cutscenes/cutscenes_manager.hpp"
#include "levels/level_data.hpp"
#include "support/level_test.hpp"

namespace {

class WalkInTest : public LevelTest, public testing::WithParamInterface<Edition> {
protected:
    WalkInTest() : LevelTest({.edition = GetParam()}) {}
};

TEST_P(WalkInTest, EndsOnTheStartSpotWithTheWallClosedBehindTheCat) {
    build(TestLayout(R"(
        ..........................
        ..........................
        ###.......................
        ###.E....C................
        ##########################)"));
    EXPECT_EQ(hero().xPos, 64 - 24);
    // Input before the walk begins must not move the cat, so a key is held for 60 frames.
    hold(LEFT);
    step(60);
    EXPECT_EQ(hero().xPos, 64 - 24);
    release(LEFT);

    stepUntil(HeroState::LevelStart);
    // The clock reads -1 until play begins, and then starts from 0.
    EXPECT_EQ(Utils.GetLevelTimeSeconds(), -1);
    stepUntil([&] { return level->isPlaying(); });

    // The C stands in column 9 of row 3: 9 * 16 = 144 and 3 * 16 = 48.
    EXPECT_EQ(hero().position(), (Point{144, 48}));
    EXPECT_EQ(hero().DIRECTION, RIGHT);
    EXPECT_FALSE(level->isInputBlocked());
    EXPECT_EQ(Utils.GetLevelTimeSeconds(), 0);
    screenshot("walk_in");
}

TEST_P(WalkInTest, OpensTheWallThatTheCatStartsInAndClosesItAgain) {
    build(TestLayout(R"(
        ..........................
        ####......................
        ####......................
        ####E....C................
        ##########################)"));
    // The cat starts at x 40, inside the wall that reaches to 64, so the cell at x 48 to 64 is
    // opened for it and becomes solid again once it is through.
    EXPECT_EQ(level->levelData->getTileValueAt(3, 3), TileValue::Empty);
    stepUntil([&] { return level->isPlaying(); });
    EXPECT_EQ(level->levelData->getTileValueAt(3, 3), TileValue::Solid);
    EXPECT_EQ(level->levelData->getTileValueAt(4, 3), TileValue::Empty);
}

TEST_P(WalkInTest, NeverStallsAfterAShortRunUp) {
    constexpr int StartX = 48;
    for (int runUp = -2; runUp <= 24; ++runUp) {
        SCOPED_TRACE(runUp);
        // The cat starts 24 pixels before the exit, so this puts it runUp pixels before its spot:
        // for 10 the exit is at 62 and the cat at 38. Negative values start it past the spot.
        build(TestLayout::flat().add({"ExitScript", "", StartX - runUp + 24.0, 0}));
        stepUntil([&] { return level->isPlaying(); }, 300);
        EXPECT_EQ(hero().xPos, StartX);
    }
}

INSTANTIATE_TEST_SUITE_P(BothEditions, WalkInTest, testing::Values(Edition::Desktop, Edition::Touch));

/// Waits for its balloon to close, and ends ten frames later.
class Chat : public Cutscene {
public:
    Chat(Level& level, std::function<void()>& closeBalloon, int& endings) : Cutscene(level), endings(endings) {
        // Hands the test a function that moves this cutscene to its next step, standing in for a
        // balloon being closed.
        closeBalloon = advanceLater();
    }

private:
    void runStep() override {
        // Step 1 is reached only through that function. Frames are counted per step, so the ten
        // begin when it is called.
        if (PROGRESSION == 1 && stepFrames == 10) end();
    }
    void overState() override { ++endings; }

    int& endings;
};

class CutsceneTest : public LevelTest {
protected:
    CutsceneTest() {
        start(TestLayout::flat());
        // The key is never released, so the cutscene begins with the cat running and has to stop
        // it.
        hold(RIGHT);
        step(30);
        level->startCutscene(std::make_unique<Chat>(*level, closeBalloon, endings));
    }

    // Both belong to the fixture and not to the level, so they can still be used after the level
    // is destroyed.
    std::function<void()> closeBalloon;
    int endings = 0;
};

TEST_F(CutsceneTest, HoldsTheCatUntilItsLastStepAndDoesNotCountFrozenFrames) {
    const double x = hero().xPos;
    tap(RIGHT, 100);
    EXPECT_EQ(hero().xPos, x);

    closeBalloon();
    level->freezeAction(8);
    // The 8 frozen frames pass without counting toward the 10 that the last step waits, so the
    // total is 18.
    EXPECT_EQ(stepUntil([&] { return level->isPlaying(); }), 8 + 10);
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(level->isInputBlocked());
    EXPECT_EQ(level->cutscenesManager->getCurrentCutscene(), nullptr);
}

TEST_F(CutsceneTest, HasNoEndEffectsWhenItsLevelIsLeft) {
    level.reset();
    // The cutscene was destroyed with its level, so this late call must find nothing to advance,
    // and leaving must not have run the end effects either.
    closeBalloon();
    EXPECT_EQ(endings, 0);
}

}  // namespace
