/*
 * Checks the timing of the two logos that open the program, by sampling pixels and reading the
 * recorded sounds.
 */
#include "states/logo_states.hpp"

#include <gmock/gmock.h>

#include "game.hpp"
#include "support/game_test.hpp"

namespace {

using testing::ElementsAre;

class Logos : public GameTest {
protected:
    // Every pixel of a 640 by 360 drawing, row by row, so that two pictures can be compared as a
    // whole.
    std::vector<Color> picture() {
        const Offscreen& screen = platform.draw({640, 360});
        std::vector<Color> pixels;
        for (int y = 0; y < 360; ++y) {
            for (int x = 0; x < 640; ++x) pixels.push_back(screen.colorAt(x, y));
        }
        return pixels;
    }
};

TEST_F(Logos, ThePublishersPlaysOutAndGivesWayToTheStudiosWhateverThePlayerDoes) {
    Game game;
    step(game, 29);
    EXPECT_EQ(colorAt(192, 80), Black);
    EXPECT_TRUE(platform.audio.effects.empty());
    step(game);
    EXPECT_NE(colorAt(192, 80), Black);
    EXPECT_THAT(platform.audio.effects, ElementsAre("korvel"));

    platform.pressBack();
    platform.tap({960, 540});
    // Neither the back key nor the tap shortens the logo: its fade begins at update 181 and takes
    // 20 more.
    EXPECT_EQ(30 + stepUntil([&] { return game.fade() != nullptr; }, game), 181);
    screenshot("publisher_logo");
    EXPECT_EQ(stepUntil([&] { return game.screen<LogoState>() != nullptr; }, game), 20);

    step(game);
    EXPECT_THAT(platform.audio.effects, ElementsAre("korvel", "logo"));
    EXPECT_THAT(platform.analytics.screenViews, ElementsAre("gp_screen_start_game"));
}

TEST_F(Logos, TheStudiosRisesOutOfItsShadowInSteps) {
    Game game(newScreen<LogoState>());
    std::vector<int> changes;
    // Taken before the first step, so that a change at update 1 would be noticed too.
    auto before = picture();
    for (int update = 1; update <= 80; ++update) {
        step(game);
        auto now = picture();
        if (now != before) changes.push_back(update);
        before = std::move(now);
    }
    // Three rhythms overlap here: every 8 updates from 13 to 69, every 6 from 40 to 58, and every
    // 8 from 41 to 65. Nothing changes from 70 to 80.
    EXPECT_THAT(changes, ElementsAre(13, 21, 29, 37, 40, 41, 45, 46, 49, 52, 53, 57, 58, 61, 65, 69));
    screenshot("studio_logo", 5);
}

}  // namespace
