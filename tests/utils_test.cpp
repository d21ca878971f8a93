/*
 * Checks the helpers that the whole game leans on: screen zoom, level time, random draws, and
 * reports to the game and analytics services. Tests on the fixture move the headless device's
 * clock or seed by hand, so their results are exact. Several random tests run a twin generator
 * from the same seed and compare the two, which shows how many draws a call has used up.
 */
#include <gmock/gmock.h>

#include <climits>
#include <stdexcept>

#include "base/numbers.hpp"
#include "game_utils/achievements_manager.hpp"
#include "game_utils/analytics_manager.hpp"
#include "game_utils/random.hpp"
#include "support/game_test.hpp"

using testing::ElementsAre;
using UtilsTest = GameTest;

// View sizes are rounded up: 480 / 2.25 is 213.3 and gives 214. The widths 608 and 607 lie on
// either side of a step: at zoom 2 they would show 304 and 303.5 pixels, and the second drops to
// 1.5. The last case keeps zoom 0.5 although its view is narrower than that.
TEST(ScreenMetrics, ZoomsSoThatTheViewIsWideEnough) {
    const struct {
        double width, height, zoom;
        int viewWidth, viewHeight;
    } cases[] = {
        {1920, 1080, 5, 384, 216}, {2160, 1080, 7, 309, 155}, {1366, 768, 4, 342, 192},  {854, 480, 2.25, 380, 214},
        {608, 300, 2, 304, 150},   {607, 300, 1.5, 405, 200}, {100, 100, 0.5, 200, 200},
    };
    for (const auto& screen : cases) {
        ScreenMetrics metrics;
        metrics.measureScreen(screen.width, screen.height);
        EXPECT_EQ(std::tuple(metrics.GFX_SCALE, metrics.WIDTH, metrics.HEIGHT),
                  std::tuple(screen.zoom, screen.viewWidth, screen.viewHeight));
    }
}

TEST_F(UtilsTest, TheLevelTimeLeavesOutPausesAndAddsThePenalty) {
    Utils.StartPause();
    platform.device.wait(5000);
    EXPECT_EQ(Utils.GetFormattedTimeString(Utils.GetLevelTimeSeconds()), "---");

    Utils.StartTimer();
    Utils.EndPause();  // It began before the run, so there is nothing to leave out.
    platform.device.wait(2999);
    Utils.StartPause();
    platform.device.wait(60'000);
    Utils.EndPause();
    Utils.TimerPenalty += 5;
    // The 2999 ms of play count as 2 whole seconds and the penalty makes it 7, with the minute of
    // pause left out.
    EXPECT_EQ(Utils.GetFormattedTimeString(Utils.GetLevelTimeSeconds()), "007");

    platform.device.wait(1'227'001);
    // Play now adds up to 2999 + 1227001 = 1230000 ms, so 1230 seconds and the 5 of penalty.
    EXPECT_EQ(Utils.GetFormattedTimeString(Utils.GetLevelTimeSeconds()), "1235");
}

TEST_F(UtilsTest, NothingButTheStoreOutlivesTheServices) {
    const int firstDraw = Utils.random.nextInt();
    Utils.PauseOn = true;
    Utils.Slot.levelTime[0] = 9;
    restart();
    EXPECT_FALSE(Utils.PauseOn);
    EXPECT_EQ(Utils.Slot, GameSlot());
    // An equal first draw shows that the restart begins the random sequence again.
    EXPECT_EQ(Utils.random.nextInt(), firstDraw);
}

TEST(Random, FollowsKnuthsSubtractiveMethod) {
    Random random(1);
    EXPECT_EQ(random.nextInt(), 534011718);
    EXPECT_EQ(random.nextInt(), 237820880);
    for (int draw = 0; draw < 1000; ++draw)
        ASSERT_THAT(random.nextMax(6), testing::AllOf(testing::Ge(0), testing::Lt(6)));
}

TEST(Random, EachKindOfDrawTakesItsShareOfTheSequence) {
    Random random(1), twin(1);
    EXPECT_EQ(random.seed(), 1);
    // A draw with a single possible answer still uses up a number, so the twin skips one for each
    // to stay in step.
    EXPECT_EQ(random.nextMax(0), 0);
    twin.nextInt();
    EXPECT_EQ(random.nextMinMax(5, 5), 5);
    twin.nextInt();
    // A fraction of 0.37 would give 7.4, cut to 7, and so -3. The upper end, 10, is never reached.
    EXPECT_EQ(random.nextMinMax(-10, 10), truncToInt(twin.nextNumber() * 20) - 10);

    // Wider than one draw can cover: the second draw's parity gives the first its sign.
    const double first = twin.nextInt(), second = twin.nextInt();
    // Adding 2147483646 lifts the signed draw to zero or above, and the division brings it below
    // 1. That fraction is then spread over the 4000000000 values of the range, which an `int`
    // cannot count.
    const double wide = ((static_cast<int>(second) % 2 == 0 ? -first : first) + 2147483646) / 4294967293.0;
    EXPECT_EQ(random.nextMinMax(-2'000'000'000, 2'000'000'000),
              static_cast<long long>(wide * 4'000'000'000.0) - 2'000'000'000);

    std::vector<std::uint8_t> bytes{7};
    // The bytes go after what the vector already holds, at one draw each. The equal draws at the
    // end show that no more than three were used.
    random.nextBytes(&bytes, 3);
    ASSERT_EQ(bytes.size(), 4U);
    EXPECT_EQ(bytes[0], 7);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(bytes[i], twin.nextInt() % 256);
    EXPECT_EQ(random.nextInt(), twin.nextInt());
}

TEST(Random, ACallersMistakeThrowsAndDrawsNothing) {
    Random random(1), twin(1);
    EXPECT_THROW(random.nextMax(-1), std::invalid_argument);
    EXPECT_THROW(random.nextMinMax(3, 2), std::invalid_argument);
    EXPECT_THROW(random.nextBytes(nullptr, 4), std::invalid_argument);
    // Equal draws mean that the three refused calls left the sequence where it was.
    EXPECT_EQ(random.nextInt(), twin.nextInt());
}

TEST(Random, StaysInRangeAtTheEndsOfTheIntegers) {
    Random random(161803398);
    for (int draw = 0; draw < 1000; ++draw) {
        // The upper bound is exclusive even here. The lower one needs no check, as no `int` is
        // below `INT_MIN`.
        ASSERT_THAT(random.nextMinMax(INT_MIN, INT_MAX), testing::Lt(INT_MAX));
        ASSERT_THAT(random.nextMinMax(-3, 4), testing::AllOf(testing::Ge(-3), testing::Lt(4)));
    }
}

TEST_F(UtilsTest, TheLuckOfPlayIsNotMovedByTheEffectsDrawsInBetween) {
    const auto drawPlay = [&](int effectsDraws) {
        // Seeding anew on each call leaves the number of effects draws as the one difference
        // between two runs.
        platform.device.seed(7);
        for (int draw = 0; draw < effectsDraws; ++draw) randomUnit();
        return std::vector{playLuck(), playLuck(), playLuck()};
    };
    const auto play = drawPlay(0);
    EXPECT_EQ(drawPlay(40), play);
    // Another seed must change the luck, or the equality above would hold for constants too.
    platform.device.seed(8);
    EXPECT_NE(std::vector({playLuck(), playLuck(), playLuck()}), play);
}

TEST_F(UtilsTest, OnlyAnAvailableServiceHearsOfWholeAchievementsAndEvents) {
    // The pass without services comes first. Had it been recorded, the lists below would hold two
    // entries instead of one.
    for (const bool available : {false, true}) {
        platform.gameServices.available = platform.analytics.available = available;
        // Just short of 100 is not whole, so this one is missing from the list even when the
        // service is available.
        AchievementsManager::SubmitAchievement("ALL_BELLS", 99.99);
        AchievementsManager::SubmitAchievement("GLIDE");
        AnalyticsManager::TrackScreenView("screen_map");
        AnalyticsManager::TrackEvent("level", "won", 12);
    }
    EXPECT_THAT(platform.gameServices.achievements, ElementsAre("GLIDE"));
    EXPECT_THAT(platform.analytics.screenViews, ElementsAre("gp_screen_map"));
    EXPECT_THAT(platform.analytics.events, ElementsAre(RecordingAnalytics::Event{"gp_level", "won", "12"}));
}
