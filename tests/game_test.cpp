/*
 * Runs a small game of two single-colour screens through a transition table and checks fades,
 * clocks, absences and the save notice. A test picks a way out with leave(), which only marks the
 * current screen; the following step(game) calls let the game find the matching row, fade and swap
 * screens. Results are read from pixels, from the game itself, and from one shared event list that
 * screens and table hooks append to.
 */
#include "game.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>

#include "game_utils/save_manager.hpp"
#include "sound_system.hpp"
#include "states/fading/quad_fade.hpp"
#include "support/game_test.hpp"

namespace {

using testing::ElementsAre;

std::vector<std::string> events;

/// A screen of one colour, which notes its comings and goings.
template <Color Paint>
class PlainScreen : public Screen {
public:
    void enterState(Game& /*game*/) override {
        Utils.rootMovie->addChild(quad);
        events.emplace_back("enter");
    }
    void updateState(Game& /*game*/) override { quad.bringToFront(); }
    void exitState(Game& /*game*/) override { events.emplace_back("exit"); }
    ~PlainScreen() override { events.emplace_back("destroy"); }

private:
    // A member, so the quad goes with its screen: exitState does not take it off the root.
    Quad quad{1920, 1080, Paint};
};

constexpr Color Red = 0xFF0000;
constexpr Color Blue = 0x0000FF;
using RedScreen = PlainScreen<Red>;
using BlueScreen = PlainScreen<Blue>;

enum Way { ThroughBlack, ThroughFlash };

// The two red rows lead to the same screen and differ in choice, which decides the fade.
constexpr Transition Flow[]{
    {.from = isScreen<RedScreen>,
     .choice = ThroughBlack,
     .fade = quadFade<BlackFadeState>,
     .onTrigger = [](Screen&) { events.emplace_back("trigger"); },
     .atSwitch = [] { events.emplace_back("switch"); },
     .to = newScreen<BlueScreen>},
    {.from = isScreen<RedScreen>,
     .choice = ThroughFlash,
     .fade = quadFade<WhiteQuickFadeState>,
     .to = newScreen<BlueScreen>},
    {.from = isScreen<BlueScreen>,
     .choice = ThroughFlash,
     .fade = quadFade<WhiteQuickFadeState>,
     .to = newScreen<RedScreen>},
};

class GameFlow : public GameTest {
protected:
    // The member game is built before this body runs, so whatever its construction logs is dropped
    // and the expected lists begin with the first step.
    GameFlow() { events.clear(); }

    void leave(Way way) {
        game.screen<Screen>()->choice = way;
        game.screen<Screen>()->GET_OUT_FLAG = true;
    }

    Game game{newScreen<RedScreen>(), Flow};
};

TEST_F(GameFlow, AGradualFadeTakesTwentyFramesEachWayEvenInAPause) {
    Utils.PauseOn = true;
    leave(ThroughBlack);
    for (int frame = 1; frame <= 40; ++frame) {
        SCOPED_TRACE(frame);
        step(game);
        // Black covers one fifth per four frames: frame 4 gives 4 / 4 = 1 and a brightness of 204,
        // frame 20 gives 0. Then blue returns a fifth per three frames: frame 25 gives 5 - 3 / 3 =
        // 4, or 51. Frame 21 divides -1 by 3, which truncates to 0, and the clamp holds frame 40
        // at 0 instead of -1.
        const int fifthsCovered = frame <= 20 ? frame / 4 : std::clamp(5 - (frame - 22) / 3, 0, 5);
        const int brightness = frame <= 20 ? colorAt(0, 0) >> 16 : colorAt(383, 215);
        EXPECT_NEAR(brightness, 255 - 51 * fifthsCovered, 2);
        EXPECT_EQ(game.screen<BlueScreen>() != nullptr, frame >= 21);
        EXPECT_EQ(game.fade() != nullptr, frame < 40);
    }
    EXPECT_THAT(events, ElementsAre("trigger", "switch", "exit", "destroy", "enter"));
}

TEST_F(GameFlow, AFlashIsWhiteForThreeFrames) {
    leave(ThroughFlash);
    for (const Color seen : {White, White, White, Blue}) {
        step(game);
        EXPECT_EQ(colorAt(200, 100), seen);
    }
    EXPECT_EQ(game.fade(), nullptr);
}

TEST_F(GameFlow, AFadeThatIsStillUncoveringGivesWayToTheNext) {
    leave(ThroughBlack);
    step(game, 26);
    // At frame 26 the blue screen is in but still four fifths covered, so this marks the blue
    // screen.
    leave(ThroughFlash);
    step(game, 4);
    EXPECT_EQ(colorAt(200, 100), Red);
    EXPECT_EQ(Utils.rootMovie->numChildren(), 1U);
}

TEST_F(GameFlow, PanelsStopBothGameClocksAndAFreezeOnlyTheAnimations) {
    struct Counter : Animated {
        void step() override { ++steps; }
        int steps = 0;
    };
    const auto clocksThatRunUnder = [this](bool& flag) {
        Counter animation, freeze, framework;
        Utils.animationClock.add(animation);
        Utils.freezeClock.add(freeze);
        stage.clock.add(framework);
        flag = true;
        step(game);
        flag = false;
        return std::array{animation.steps, freeze.steps, framework.steps};
    };

    // CheckPause holds nothing, a freeze holds the animation clock, and the shop holds the freeze
    // clock too.
    EXPECT_THAT(clocksThatRunUnder(Utils.CheckPause), ElementsAre(1, 1, 1));
    EXPECT_THAT(clocksThatRunUnder(Utils.FreezeOn), ElementsAre(0, 1, 1));
    EXPECT_THAT(clocksThatRunUnder(Utils.ShopOn), ElementsAre(0, 0, 1));
}

TEST_F(GameFlow, TheBackgroundSilencesTheMusicAndAsksForOnePause) {
    SoundSystem::PlayMusic("map");
    Utils.StartTimer();
    Utils.FreezeOn = true;
    for (int absence = 0; absence < 2; ++absence) {
        game.deactivate();
        EXPECT_EQ(platform.audio.music, "");
        platform.device.wait(60'000);
        game.activate();
        EXPECT_NE(platform.audio.music, "");
    }
    EXPECT_TRUE(Utils.CheckPause);
    // One call is enough to take both absences of a minute out of the level time.
    Utils.EndPause();
    EXPECT_EQ(Utils.GetLevelTimeSeconds(), 0);

    Utils.CheckPause = false;
    Utils.CatOn = true;
    game.deactivate();
    EXPECT_FALSE(Utils.CheckPause);
}

TEST_F(GameFlow, AFailedSaveIsShownOnceUntilASaveGoesThroughAgain) {
    const auto noticeShown = [&] { return colorAt(192, 12) != Red; };
    const auto saveFailing = [&](bool full) {
        platform.storage.full = full;
        SaveManager::SaveGameVariables();
        step(game);
    };
    step(game);
    EXPECT_FALSE(noticeShown());

    saveFailing(true);
    EXPECT_TRUE(noticeShown());
    screenshot("save-failed");
    step(game, 6 * 60);
    EXPECT_FALSE(noticeShown());

    saveFailing(true);  // the player knows already
    EXPECT_FALSE(noticeShown());
    // A save that goes through arms the notice again.
    saveFailing(false);
    saveFailing(true);
    EXPECT_TRUE(noticeShown());
}

TEST_F(GameTest, TheFirstStartIsSaved) {
    { const Game game; }
    // The game above took no step, so building it must be enough to save the first start.
    restart();
    EXPECT_EQ(Utils.Slot.gameVariables[GameSlot::VARIABLE_FIRST_BOOT], 1);
}

}  // namespace
