/*
 * Measures how long the cards shown before and after a level stay up, and what comes with them. A
 * game with nothing but blank screens runs one transition per call of show, so the frames counted
 * belong to the card alone. The tests set up Utils first, because the cards take their text and
 * their length from it.
 */
#include <gmock/gmock.h>

#include "game.hpp"
#include "states/fading/level_complete_fade_state.hpp"
#include "states/fading/level_intro_fade_state.hpp"
#include "support/game_test.hpp"

namespace {

struct BlankScreen : Screen {
    void enterState(Game&) override {}
    void updateState(Game&) override {}
};

constexpr int Entering = 0;
constexpr int Winning = 1;
// Both transitions leave the same kind of screen, so only the choice tells them apart.
constexpr Transition Flow[]{
    {.from = isScreen<BlankScreen>,
     .choice = Entering,
     .fade = newFade<LevelIntroFadeState>,
     .to = newScreen<BlankScreen>},
    {.from = isScreen<BlankScreen>,
     .choice = Winning,
     .fade = newFade<LevelCompleteFadeState>,
     .to = newScreen<BlankScreen>},
};

class LevelCardTest : public GameTest {
protected:
    /// The frames that the card takes to cover the screen, and then to leave it.
    std::pair<int, int> show(int choice, const std::string& picture) {
        Game game(newScreen<BlankScreen>(), Flow);
        // The choice must be in place before the game steps again, since the raised flag makes it
        // look for a transition with that choice.
        game.screen<Screen>()->choice = choice;
        game.screen<Screen>()->GET_OUT_FLAG = true;
        // Stored first, because the second count starts from the frame where this one stopped.
        const int covering = stepUntil([&] { return game.FADE_OUT_FLAG; }, game);
        screenshot(picture, 2);
        return {covering, stepUntil([&] { return game.fade() == nullptr; }, game)};
    }
};

TEST_F(LevelCardTest, TheIntroCardNamesTheLevelAndHoldsForASecond) {
    // With eight levels to a world, 13 is the fifth of world 2 and is shown with a star. The
    // numbers after 48 are one extra level for each world, so 50 belongs to world 2 and gets a
    // question mark.
    const std::pair<int, std::string> lines[] = {{3, "1-3"}, {13, "2-*"}, {48, "6-8"}, {50, "2-?"}};
    for (const auto& [level, line] : lines) {
        EXPECT_EQ(LevelIntroFadeState::getLevelString(level), "World " + line);
        Utils.CurrentLevel = level;
        EXPECT_EQ(show(Entering, "card-" + std::to_string(level)), std::pair(68, 76));
    }
}

TEST_F(LevelCardTest, ANewRecordKeepsTheCardUpLonger) {
    Utils.ItemCollected(0);
    EXPECT_EQ(show(Winning, "card-clear"), std::pair(70, 45));
    Utils.IS_NEW_RECORD = true;
    // The record adds 125 - 45 = 80 frames to the time the card takes to leave, and none to the
    // time it takes to cover the screen.
    EXPECT_EQ(show(Winning, "card-record"), std::pair(70, 125));
}

TEST_F(LevelCardTest, ACatGetsItsPageOnlyWhenItHasJustJoined) {
    struct Case {
        int level, saved, taken;
        std::string achievement{};
        std::string voice{};
    };
    // In saved and taken, bit n stands for item n. Level 21 brings its cat for item 1 (0b010) but
    // not for items 0 and 2 (0b101), level 42 for item 0 but not for item 1, and level 15 with no
    // item at all.
    const Case cases[] = {
        {10, 0b101, 0, "BIG_CAT_JOINED", "cat_red"},
        {10, 0b010, 0b010},
        {15, 0, 0, "WATER_CAT_JOINED", "cat_blue"},
        {21, 0, 0b101},
        {21, 0, 0b010, "DARK_CAT_JOINED", "cat_black"},
        {26, 0, 0b010, "SMALL_CAT_JOINED", "cat_small"},
        {42, 0, 0b010},
        {42, 0, 0b001, "GLIDE_CAT_JOINED", "cat_glide"},
    };
    platform.gameServices.signedIn = Utils.IS_GOOGLE_GAMES_LOGGED = true;
    for (const Case& won : cases) {
        SCOPED_TRACE(won.level);
        Utils.CurrentLevel = won.level;
        Utils.Slot.levelItems[won.level - 1] = won.saved;
        Utils.PlayerItems = won.taken;
        // The platform outlives each case, so its records are emptied to hold this card's entries
        // only.
        platform.gameServices.achievements.clear();
        platform.audio.effects.clear();

        const bool joins = !won.voice.empty();
        // The page of a new cat adds 235 - 70 = 165 frames before the screen is covered.
        EXPECT_EQ(show(Winning, "card-cat" + won.voice).first, joins ? 235 : 70);
        EXPECT_EQ(platform.gameServices.achievements, std::vector(joins ? 1 : 0, won.achievement));
        EXPECT_EQ(platform.audio.effects, std::vector<std::string_view>(joins ? 1 : 0, won.voice));
    }
}

}  // namespace
