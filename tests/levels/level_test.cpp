/*
 * Drives a whole level through keys and fingers and checks steering, freezing, pausing, changes of
 * cat and helper, music and cleanup. Input from `hold`, `release` and the platform's touch calls
 * ends up in the level's two pressed flags, which the cat follows. LevelTest steers by keys and
 * TouchLevelTest by fingers. Tests that look at one-time effects, such as achievements or reported
 * events, also check that they do not occur twice or too early.
 */
#include "support/level_test.hpp"

#include <gmock/gmock.h>

#include "display/button.hpp"
#include "display/image.hpp"
#include "sound_system.hpp"

namespace {

using testing::ElementsAre;

/// A stroke is heard for every press that reaches a swimming cat.
constexpr const char* Stroke = "water";

TEST_F(LevelTest, KeysHoldBothSidesAndOtherKeysDoNothing) {
    start(TestLayout::flat());
    const struct {
        Key key;
        bool left;
        bool right;
    } cases[] = {{Key::Left, true, false},  {Key::A, true, false}, {Key::Keypad1, true, false},
                 {Key::Right, false, true}, {Key::D, false, true}, {Key::Keypad4, false, true},
                 {Key::Up, false, false}};
    for (const auto& [key, left, right] : cases) {
        platform.press(key);
        step();
        EXPECT_EQ(std::pair(level->leftPressed, level->rightPressed), std::pair(left, right));
        platform.release(key);
    }
    // Keys are independent of one another, so both flags may be set together, unlike with fingers,
    // where one side wins.
    hold(LEFT);
    hold(RIGHT);
    EXPECT_TRUE(level->leftPressed && level->rightPressed);
}

TEST_F(LevelTest, AKeyPressesOnceAndNeverUnderAPanel) {
    start(TestLayout::flat());
    hero().setInsideWater();
    step(30);
    platform.audio.effects.clear();

    // A press under the panel sets the flag but gives no stroke. It is also used up: when the key
    // repeats after the pause, that is not a new press, and the cat strokes only after a release.
    Utils.PauseOn = true;
    hold(RIGHT);
    EXPECT_TRUE(level->rightPressed);
    Utils.PauseOn = false;
    hold(RIGHT);  // The key repeats.
    EXPECT_EQ(timesPlayed(Stroke), 0);

    release(RIGHT);
    hold(RIGHT);
    EXPECT_EQ(timesPlayed(Stroke), 1);
}

TEST_F(TouchLevelTest, TheNewestFingerSteersAndTheMiddleCountsAsLeft) {
    start(TestLayout::flat());
    // Takes one step before reading, so that the flags reflect the fingers as they are now.
    const auto held = [&] {
        step();
        return std::pair(level->leftPressed, level->rightPressed);
    };
    platform.touchDown({stage.stageWidth / 2.0, 500}, 7);
    EXPECT_EQ(held(), std::pair(true, false));
    // This second finger is newer and takes over. Once it is lifted, finger 7, still down in the
    // middle, steers again.
    hold(RIGHT);
    EXPECT_EQ(held(), std::pair(false, true));
    release(RIGHT);
    EXPECT_EQ(held(), std::pair(true, false));
    // One pixel beyond the middle is enough to change sides.
    platform.touchMove({stage.stageWidth / 2.0 + 1, 500}, 7);
    EXPECT_EQ(held(), std::pair(false, true));
    platform.touchUp({}, 7);
    EXPECT_EQ(held(), std::pair(false, false));
}

TEST_F(TouchLevelTest, AFingerOnAButtonNeverSteers) {
    start(TestLayout::flat());
    Button button;
    button.upFace.emplace<Quad>(100, 100, White);
    stage.addChild(button);

    hold(RIGHT);
    // The newest finger steers, so if this one counted, its x of 50 would turn the cat left. The
    // older finger then moves and still steers right.
    platform.touchDown({50, 50}, 7);
    platform.touchMove({stage.stageWidth - 1.0, 500}, RIGHT);
    step();
    EXPECT_TRUE(level->rightPressed);
}

TEST_F(TouchLevelTest, OnlyAFingerHeldFromBeforeABlockSteersAfterIt) {
    start(TestLayout::flat());
    for (const bool isLiftedMeanwhile : {false, true}) {
        hold(RIGHT);
        step();
        level->blockInput();
        if (isLiftedMeanwhile) {
            // Lifting and pressing again during the block makes this a new finger, which stays
            // without effect even after input is allowed. A finger held throughout takes effect
            // again by itself.
            release(RIGHT);
            hold(RIGHT);
        }
        step();
        EXPECT_FALSE(level->rightPressed);
        level->allowInput();
        step();
        EXPECT_EQ(level->rightPressed, !isLiftedMeanwhile);
        release(RIGHT);
    }
}

TEST_F(TouchLevelTest, ADoubleTapRuns) {
    start(TestLayout::flat());
    run(RIGHT);
    step(30);
    EXPECT_TRUE(hero().isIn(HeroState::Running));
}

TEST_F(LevelTest, AFreezeHoldsTheCatForItsFramesOrForGood) {
    start(TestLayout::flat());
    hold(RIGHT);
    step(30);
    double x = hero().xPos;
    level->freezeAction(8);
    // The cat stands still for 8 frames and moves in the ninth. A count of -1 has no end, so 200
    // frames change nothing although the key is still held.
    EXPECT_EQ(stepUntil([&] { return hero().xPos != x; }), 9);

    x = hero().xPos;
    level->freezeAction(-1);
    step(200);
    EXPECT_EQ(hero().xPos, x);
}

TEST_F(LevelTest, APauseRequestIsDroppedOnceTheLevelIsOver) {
    start(TestLayout::flat());
    for (const bool isOver : {false, true}) {
        if (isOver) level->won();
        Utils.CheckPause = true;
        step();
        EXPECT_FALSE(Utils.CheckPause);
        // The request is cleared in both rounds, but the panel opens only while the level is
        // running. The exchange closes it again for the next round.
        EXPECT_EQ(std::exchange(Utils.PauseOn, false), !isOver);
    }
}

TEST_F(LevelTest, ANewCatTakesThePlaceOfTheOldAndIsRemembered) {
    start(TestLayout::flat());
    tap(RIGHT, 25);
    Hero& grey = hero();
    // The new cat starts at the old one's x cut to a whole pixel, so the expected value is cut as
    // well.
    const double x = truncToInt(grey.xPos);

    level->changeCat(Cat::Water);
    step();
    EXPECT_EQ(hero().cat(), Cat::Water);
    EXPECT_EQ(hero().xPos, x);
    EXPECT_TRUE(hero().sprite->visible);
    EXPECT_FALSE(grey.sprite->visible);
    EXPECT_THAT(platform.gameServices.achievements, ElementsAre("WATER_CAT_JOINED"));

    // The old level is destroyed before the restart. The new one is created from the same layout
    // with no cat named, so Water can only come from what was remembered.
    level.reset();
    restart();
    level = Level::create(TestLayout::flat());
    EXPECT_EQ(hero().cat(), Cat::Water);
}

TEST_F(LevelTest, ADeadCatCannotBeSwappedAndItsGameOverIsReportedOnce) {
    start(TestLayout::flat());
    hero().gameOver();
    // Both changes are tried before the game over flag is set, because the swap must be refused
    // from the moment of death.
    level->changeCat(Cat::Big);
    level->changeHelper(2);
    EXPECT_EQ(hero().cat(), Cat::Grey);
    EXPECT_EQ(Utils.Slot.gameVariables[GameSlot::VARIABLE_HELP_USED], 0);

    stepUntil([&] { return level->GAME_OVER_FLAG; });
    // Ten more frames give a repeated report the chance to show up.
    step(10);
    EXPECT_EQ(std::ranges::count(platform.analytics.events, "game_over", &RecordingAnalytics::Event::action), 1);
}

TEST_F(LevelTest, ACatThatHasFinishedCannotBeSwapped) {
    start(TestLayout::flat());
    hero().levelComplete(truncToInt(hero().centre().x), false);
    // Tried before the level counts as won: finishing is enough to refuse the swap.
    level->changeCat(Cat::Big);
    stepUntil([&] { return level->LEVEL_WON_FLAG; });
    EXPECT_EQ(hero().cat(), Cat::Grey);
}

TEST_F(LevelTest, TheSeventhDifferentHelperUnlocksItsAchievement) {
    start(TestLayout::flat());
    // Helper 0 does not count and the second 3 adds nothing, so this makes six different ones. If
    // 0 counted, helper 6 would already be the seventh.
    for (const int helper : {0, 1, 2, 3, 3, 4, 5, 6}) level->changeHelper(helper);
    EXPECT_THAT(platform.gameServices.achievements, ElementsAre());
    level->changeHelper(7);
    EXPECT_THAT(platform.gameServices.achievements, ElementsAre("ALL_HELPERS"));
}

TEST_F(TouchLevelTest, AFreeHelperIsOfferedAtTheSeventhStartAndThenAtEveryFifth) {
    platform.device.settings.networkReachable = true;
    platform.rewardedVideo.videoAvailable = true;
    build(TestLayout::flat());
    const auto offersIn = [&](int starts) {
        std::vector<int> offers;
        for (int start = 1; start <= starts; ++start) {
            level->levelStart();
            // Clearing the flag after every start keeps one offer from being counted again at the
            // next.
            if (std::exchange(Utils.RandomHelperOn, false)) offers.push_back(start);
        }
        return offers;
    };
    EXPECT_THAT(offersIn(18), ElementsAre(7, 12, 17));

    Utils.CurrentLevel = 13;
    // Ten starts are twice the interval of five, so an offer that was still allowed would show up.
    // The same holds for the check below, where the day's helper has already been given.
    EXPECT_THAT(offersIn(10), ElementsAre()) << "in a town";
    Utils.CurrentLevel = 14;
    level->setRandomHelper();
    EXPECT_THAT(offersIn(10), ElementsAre()) << "twice on one day";
}

TEST_F(LevelTest, TheMusicComesBackAfterTheButterflyFanfare) {
    start(TestLayout::flat());
    SoundSystem::PlayLevelMusic();
    level->restoreLevelMusicAfterButterflies(true);
    // The music falls silent at the call and returns on frame 101, as it does after the fifth
    // butterfly is caught.
    EXPECT_EQ(stepUntil([&] { return !platform.audio.music.empty(); }), 101);
}

TEST_F(LevelTest, LeavesNothingBehind) {
    const auto shownBefore = Utils.rootMovie->numChildren();
    build(TestLayout::flat());
    step(70);
    // The key pressed after the level is gone must not reach it. The frames are run by
    // GameTest::step, as no level is left to step.
    level.reset();
    hold(RIGHT);
    GameTest::step(10);
    EXPECT_EQ(Utils.rootMovie->numChildren(), shownBefore);
    EXPECT_EQ(Utils.world, nullptr);
}

}  // namespace
