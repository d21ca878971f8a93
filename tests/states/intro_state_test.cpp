/*
 * Plays the intro story frame by frame and checks its pictures, its sounds and the ways out of it.
 * Moments are counted in updates since the story began, and every way out ends at the title.
 */
#include "states/intro/intro_state.hpp"

#include <gmock/gmock.h>

#include "game.hpp"
#include "states/logo_states.hpp"
#include "states/title/splash_state.hpp"
#include "support/game_test.hpp"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Story : public GameTest {
protected:
    // Targets are absolute and must not go down, since only the difference is stepped. Frames
    // stepped in another way are not counted in frame.
    void stepTo(int target) {
        step(game, target - frame);
        frame = target;
    }

    Game game{newScreen<IntroState>()};
    int frame = 0;
};

TEST_F(Story, PlaysOutInSilenceButForItsTuneAndItsFinaleCannotBeSkipped) {
    for (const int moment :
         {60, 190, 290, 345, 430, 505, 515, 545, 620, 690, 785, 830, 940, 1030, 1072, 1180, 1295, 1368, 1403}) {
        stepTo(moment);
        screenshot("story_" + std::to_string(moment), 2);
    }
    stepTo(1404);
    // From here on neither a tap nor the back key may skip: the fade still waits for update 1464,
    // and no confirming sound is heard.
    platform.tap({960, 540});
    platform.pressBack();
    stepTo(1426);
    screenshot("story_1426", 2);
    stepTo(1463);
    EXPECT_EQ(game.fade(), nullptr);
    stepTo(1464);
    EXPECT_NE(game.fade(), nullptr);
    EXPECT_THAT(platform.audio.effects, IsEmpty());
    EXPECT_THAT(platform.audio.tracksStarted, ElementsAre("intro"));
    EXPECT_EQ(stepUntil([&] { return game.screen<SplashState>() != nullptr; }, game), 20);
}

TEST_F(Story, TheHitIsHiddenByAFlashThatHoldsForElevenFrames) {
    // Both edges of the flash are checked from either side: 623 and 624 where it begins, 635 and
    // 636 where it ends.
    stepTo(623);
    EXPECT_NE(colorAt(2, 2), White);
    for (const int moment : {624, 635}) {
        stepTo(moment);
        EXPECT_EQ(colorAt(2, 2), White);
    }
    stepTo(636);
    EXPECT_NE(colorAt(2, 2), White);
}

TEST_F(Story, ATapSkipsItOnlyAfterASecondAndOnlyOnce) {
    stepTo(59);
    // One update too early, so it is dropped and not kept for later: at 60 there is still no fade.
    platform.tap({960, 540});
    stepTo(60);
    EXPECT_EQ(game.fade(), nullptr);
    platform.tap({960, 540});
    platform.pressBack();
    // A skip reaches the title within two updates, where the story's own end takes 20. The single
    // sound shows that the back key did not skip a second time.
    step(game, 2);
    EXPECT_NE(game.screen<SplashState>(), nullptr);
    EXPECT_THAT(platform.audio.effects, ElementsAre("confirmShort"));
}

using StoryFlow = GameTest;

TEST_F(StoryFlow, FollowsTheStudiosLogo) {
    Game game(newScreen<LogoState>());
    EXPECT_EQ(stepUntil([&] { return game.screen<IntroState>() != nullptr; }, game), 201);
    EXPECT_TRUE(platform.device.keptAwake);
}

TEST_F(StoryFlow, TheBackKeyLeavesItEvenWithAChainOfTweensUnderWay) {
    for (const int moment : {0, 270, 510, 770, 950, 1380}) {
        Game game(newScreen<IntroState>());
        step(game, moment);
        platform.pressBack();
        // Left alone, the story reaches the title at 1464 + 20 = 1484, so for the moments up to
        // 950 only the key can have brought it up by now.
        step(game, 200);
        EXPECT_NE(game.screen<SplashState>(), nullptr) << moment;
    }
}

}  // namespace
