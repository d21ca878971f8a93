/*
 * Drives the title screen with taps and the back key, and checks its entrance, its ways out and
 * its panels. Title holds the game and turns places in game pixels into taps on the screen; the
 * classes built on it repeat this on touch screens and on other shapes. Many checks count frames,
 * so the frames that tap and back run after the input are part of the expected sums. The credits
 * are tested apart, without a game around them.
 */
#include "states/title/splash_state.hpp"

#include <algorithm>
#include <vector>

#include <gmock/gmock.h>

#include "display/button.hpp"
#include "display/container.hpp"
#include "game.hpp"
#include "game_utils/save_manager.hpp"
#include "platform/deployment.hpp"
#include "states/intro/intro_state.hpp"
#include "states/map_state.hpp"
#include "states/title/settings_credits_panel.hpp"
#include "support/game_test.hpp"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Entrance = SplashState::Entrance;

// Places on a screen of 384 x 216 game pixels.
constexpr Point Anywhere{192, 5};
constexpr Point Options{370, 16};
// A tap here hits no button, and it does not start the game either.
constexpr Point BesideOptions{310, 16};
constexpr Point Achievements{371, 201};
constexpr Point ResetButton{46, 107};
constexpr Point Yes{130, 170};
constexpr Point No{300, 170};

class Title : public GameTest {
protected:
    using GameTest::GameTest;

    void enter(Entrance entrance) {
        // The argument of emplace is built first, so without this the new title would be made
        // while the old game is still alive.
        game.reset();
        game.emplace(std::make_unique<SplashState>(entrance));
    }
    void enterAndSettle() {
        enter(Entrance::AtOnce);
        // The title ignores a tap in its first 9 frames and takes one after 10.
        run(10);
    }
    void run(int frames) { step(*game, frames); }
    void tap(Point place, int thenFrames = 0) {
        platform.tap(place * Utils.GFX_SCALE);
        run(thenFrames);
    }
    void back(int thenFrames) {
        platform.pressBack();
        run(thenFrames);
    }
    // Counts from the present frame to the first track. The record is never emptied here, so it
    // serves once per test.
    int framesToMusic() {
        return stepUntil([this] { return !platform.audio.tracksStarted.empty(); }, *game);
    }
    int framesToLeave() {
        return stepUntil([this] { return game->fade() != nullptr; }, *game);
    }

    std::optional<Game> game;
    std::vector<std::string_view>& sounds = platform.audio.effects;
};

TEST_F(Title, TheLogoBouncesInAndAnIdleTitleGoesBackToTheStory) {
    enter(Entrance::Drop);
    EXPECT_EQ(framesToMusic(), 191);
    EXPECT_THAT(sounds, ElementsAre("ground_impact", "ground_impact", "ground_impact"));
    run(105);
    screenshot("title");
    tap(BesideOptions);
    // The idle count of 900 frames starts at frame 274, and the tap beside the button did not
    // start it again.
    EXPECT_EQ(191 + 105 + framesToLeave(), 274 + 900);
    run(20);
    EXPECT_NE(game->screen<IntroState>(), nullptr);
}

TEST_F(Title, ATapOnAButtonDuringTheDropSkipsToTheFinishedTitle) {
    enter(Entrance::Drop);
    run(20);
    tap(Achievements, 11);
    EXPECT_EQ(colorAt(192, 108), White);
    // A second tap during the white flash does nothing: it would otherwise start the game with its
    // own sound. The music comes 28 frames after the first tap, instead of at frame 191 of the
    // full drop.
    tap(Anywhere);
    EXPECT_EQ(11 + framesToMusic(), 28);
    EXPECT_THAT(sounds, ElementsAre("confirmShort"));
}

TEST_F(Title, ATapStartsTheGameASecondLaterButNotStraightAfterTheMap) {
    enter(Entrance::AtOnce);
    run(9);
    // This tap lands after 9 frames and is dropped; the next, one frame later, counts.
    tap(Anywhere, 1);
    EXPECT_THAT(sounds, IsEmpty());
    tap(Anywhere, 5);
    screenshot("title_tapped");
    // Once the game is starting, neither the back key nor the options button gets through, and the
    // fade still begins 60 frames after the tap.
    platform.pressBack();
    tap(Options);
    EXPECT_EQ(5 + framesToLeave(), 60);
    EXPECT_THAT(sounds, ElementsAre("confirmLong"));
    run(20);
    EXPECT_NE(game->screen<MapState>(), nullptr);
}

TEST_F(Title, OnlyAYesThatComesFirstEndsTheProgramAndOnlyOnceThePanelIsOut) {
    enterAndSettle();
    back(20);
    screenshot("title_exit");
    tap(No, 20);
    back(20);
    // The back key sends the panel away again, so the yes that follows lands on a closing panel
    // and must not count.
    back(2);
    tap(Yes, 20);
    back(20);
    tap(Yes, 2);
    // Restored graphics close the panel and call off the yes given two frames before, so the
    // question has to be opened again.
    stage.contextRestored.emit();
    run(20);
    back(20);
    // The answer takes effect only when the panel has gone: not after 8 frames, but after 10.
    tap(Yes, 8);
    EXPECT_FALSE(platform.device.exited);
    run(2);
    EXPECT_TRUE(platform.device.exited);
}

TEST_F(Title, APanelStopsTheIdleCountAndClosingItStartsItAfresh) {
    enterAndSettle();
    // A thousand frames are more than the 900 of the idle count, so without the panel the title
    // would have left by now.
    tap(Options, 1000);
    screenshot("title_credits_later");
    back(0);
    EXPECT_NEAR(framesToLeave(), 9 + 900, 1);
}

TEST_F(Title, ProgressIsErasedByAYesAloneAndNeverWhileThePanelCloses) {
    Utils.Slot.levelSeqUnlocked[3] = true;
    // The progress must really be in storage, or the restart at the end would find it gone even if
    // nothing had been erased.
    SaveManager::SaveSlot();
    enterAndSettle();
    tap(Options, 20);
    screenshot("title_credits");
    // Three answers that must not erase: a yes before the question is asked, one after a no, and
    // one while the panel closes after the back key.
    tap(Yes, 1);
    tap(ResetButton, 1);
    screenshot("title_reset");
    tap(No, 1);
    tap(Yes, 1);
    tap(ResetButton, 1);
    back(2);
    tap(Yes, 20);
    EXPECT_TRUE(Utils.Slot.levelSeqUnlocked[3]);

    tap(Options, 20);
    tap(ResetButton, 1);
    tap(Yes, 1);
    EXPECT_EQ(sounds.back(), "confirmShort");
    game.reset();
    restart();
    EXPECT_FALSE(Utils.Slot.levelSeqUnlocked[3]);
}

class TouchTitle : public Title {
protected:
    TouchTitle() : Title({.edition = Edition::Touch}, {2400, 1080}) {}
};

TEST_F(TouchTitle, TheServiceButtonsOpenTheirViewsOnlyForAPlayerWhoIsSignedIn) {
    enterAndSettle();
    screenshot("wide_title");
    // Counted from the right and lower edges, since the screen is wider here. At 384 by 216 this
    // gives 371 and 201, the same place as Achievements.
    const Point achievements(Utils.WIDTH - 13, Utils.HEIGHT - 15);
    // The game's own flag is not enough: with the platform signed out, the tap opens nothing.
    Utils.IS_GOOGLE_GAMES_LOGGED = true;
    tap(achievements, 10);
    EXPECT_THAT(platform.gameServices.viewsShown, IsEmpty());
    platform.gameServices.signInChanged.emit(SignInEvent::SignedOut);
    EXPECT_FALSE(Utils.IS_GOOGLE_GAMES_LOGGED);

    platform.gameServices.signedIn = true;
    tap(achievements, 10);
    tap(achievements - Point{26, 0}, 100);
    EXPECT_THAT(platform.gameServices.viewsShown, ElementsAre("achievements", "leaderboards"));
    // The 100 frames after the last tap are more than the 60 that a start of the game takes, so
    // the buttons did not let the tap through to the title.
    EXPECT_EQ(game->fade(), nullptr);
}

/// The settings, its reset question and the exit question, on the desktop and on touch screens of two shapes.
class TitlePanelScreens : public Title, public testing::WithParamInterface<ScreenSize> {
protected:
    TitlePanelScreens()
        : Title({.edition = GetParam() == DesktopScreen ? Edition::Desktop : Edition::Touch}, GetParam()) {}

    void look(const std::string& name) { screenshot(name + "-" + std::to_string(GetParam().width), 2); }

    /// Every button that shows, on the title and on its open panel.
    static void collectButtons(const Node& node, std::vector<const Button*>& found) {
        const auto* container = dynamic_cast<const Container*>(&node);
        // A hidden container hides all that is in it, so the search does not go down into it.
        if (!node.visible || !container) return;
        if (const auto* button = dynamic_cast<const Button*>(&node)) found.push_back(button);
        container->forEachChild([&](const Node& child) { collectButtons(child, found); });
    }
    // The first match in tree order, or null if none shows. The pointer is good only while its
    // panel lives.
    const Button* named(std::string_view name) {
        std::vector<const Button*> buttons;
        collectButtons(stage, buttons);
        const auto it = std::ranges::find(buttons, name, &Button::name);
        return it == buttons.end() ? nullptr : *it;
    }
    void tapOn(std::string_view name) {
        const Button* button = named(name);
        ASSERT_NE(button, nullptr) << name;
        const Rect box = button->upFace.localBounds();
        platform.tap(button->upFace.localToGlobal({box.x + box.width / 2, box.y + box.height / 2}));
        run(20);
    }
    void expectAllOnScreen(const std::string& panel) {
        std::vector<const Button*> buttons;
        collectButtons(stage, buttons);
        const Rect screen(0, 0, stage.stageWidth, stage.stageHeight);
        for (const Button* button : buttons) {
            const Rect box = button->upFace.localBounds();
            // The box ends just before its right and lower edges, so the last pixel inside is one
            // less: a box from 0 with a width of 20 ends at 19.
            const Point corners[]{button->upFace.localToGlobal({box.x, box.y}),
                                  button->upFace.localToGlobal({box.right() - 1, box.bottom() - 1})};
            for (const Point corner : corners) EXPECT_TRUE(screen.contains(corner)) << panel << ' ' << button->name;
        }
    }
};

TEST_P(TitlePanelScreens, EveryPanelOfTheTitleComesToRestOnTheScreen) {
    enterAndSettle();
    tap({Utils.WIDTH - 14.0, 16}, 120);
    ASSERT_NE(named("reset"), nullptr);
    look("title_settings");
    expectAllOnScreen("settings");

    tapOn("reset");
    ASSERT_NE(named("yes"), nullptr);
    look("title_reset");
    expectAllOnScreen("reset");
    tapOn("no");
    // The no leads back to the settings, which this closes; only the next back key asks about
    // leaving.
    back(20);
    EXPECT_EQ(named("reset"), nullptr);

    back(20);
    ASSERT_NE(named("yes"), nullptr);
    look("title_exit");
    expectAllOnScreen("exit");
    tapOn("no");
    EXPECT_EQ(named("yes"), nullptr);
    EXPECT_FALSE(platform.device.exited);
}

INSTANTIATE_TEST_SUITE_P(, TitlePanelScreens,
                         testing::Values(DesktopScreen, ScreenSize{1280, 720}, ScreenSize{2400, 1080}));

class Credits : public GameTest {
protected:
    Credits() {
        roll.setScale(Utils.GFX_SCALE);
        stage.addChild(roll);
    }
    // No game runs the roll here, so it is updated by hand once a frame.
    double scrollAfter(int frames) {
        step(frames, [this] { roll.update(); });
        return roll.scroll();
    }

    SettingsCreditsPanel roll{280, 156};
};

TEST_F(Credits, WaitThenCrawlUpAndComeRoundFromBelow) {
    // The roll stands still for 91 updates and begins to crawl with the next. Its scroll then only
    // falls, so a value above 32 can come only from the jump back to 160.
    EXPECT_EQ(scrollAfter(91), 32);
    EXPECT_EQ(scrollAfter(1), 31);
    stepUntil([this] { return roll.scroll() > 32; }, [this] { roll.update(); });
    EXPECT_EQ(roll.scroll(), 160);
}

TEST_F(Credits, FollowOnlyADragThatBeginsOnThemAndKeepItsSpeed) {
    // This drag begins to the right of the roll and is ignored, though it moves onto it.
    platform.touchDown({1500, 500});
    platform.touchMove({500, 450});
    EXPECT_EQ(scrollAfter(1), 32);
    platform.touchUp({500, 450});

    platform.touchDown({500, 500});
    // The finger rises 50 screen pixels, which are 10 at this scale, so 32 becomes 22 even though
    // it has left the roll sideways. After the release the roll keeps that speed and goes on to
    // 12.
    platform.touchMove({1500, 450});
    EXPECT_EQ(scrollAfter(1), 22);
    platform.touchUp({1500, 450});
    EXPECT_EQ(scrollAfter(1), 12);
}

}  // namespace
