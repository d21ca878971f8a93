/*
 * Runs written routes through the game and checks how they end. Three tests go through play, which
 * puts a save and a level ahead of the steps, hands the parsed route to a RoutePlayer and returns
 * its complaint, an empty string when the route held. The other two build a Session themselves to
 * look at one helper alone: Moves, which clicks, and Watcher, which observes the cat.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "display/button.hpp"
#include "display/image.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "playtest/fresh_assets.hpp"
#include "playtest/route_player.hpp"

namespace {

using namespace playtest;
using testing::HasSubstr;

/// Plays steps on the obstacle course beside this file, and gives what went wrong.
std::string play(const std::string& steps, const Options& options = {}, const std::string& cat = "grey") {
    // Static, so the assets are set up at the first call and shared by the plays that follow.
    static FreshAssets assets(std::filesystem::path(ASSETS_SOURCE_DIR).parent_path() / "tests" / "playtest");
    std::ostringstream log;
    return RoutePlayer(assets, options, "test", log)
        .play(parseRoute("save cat " + cat + "\nlevel TestMap\n" + steps, "test.route"));
}

TEST(Route, FailsWithTheStepAndTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"walk to 100\nexpect won or x > 500", "test.route:4: expect won or x > 500: it is not so (x is 10"},
        {"walk to 100", "must expect something"},
        {"run to 420", "ran into a wall"},
        {"wait until unicorn.x > 0", "not done after a minute (unicorn.x is unknown)"},
        {"wait until grund", "\"grund\" is none of:"},
        {"expect comet@x+y.count = 0", "comet@x+y: an x, x and a shift such as x-24, or x=640 must follow the @"},
        {"expect comet@x=.count = 0", "comet@x=: an x, x and a shift"},
        {"walk up", "expected left or right"},
        {"click nothing", "no such button"},
    };
    for (const auto& [steps, message] : cases) EXPECT_THAT(play(steps), HasSubstr(message));
}

TEST(Route, StartsTheProgramAgainWithWhatWasSaved) {
    EXPECT_EQ(play("boot\nwait until screen is logo\nsave own water own dark\nexpect cats = 2", {}, "big"), "");
}

TEST(Route, ClicksAButtonOnlyOnceItHasComeToRest) {
    FreshAssets assets;
    Session session(assets, {});
    session.enterLevel(0);
    Button button;
    button.name = "play";
    button.upFace.emplace<Quad>(100, 100, White);
    button.y = -300;
    session.platform.stage.addChild(button);
    // The button moves 10 pixels a frame from -300 and rests at 200 after 50 frames, so a click
    // made on the way would record a smaller y.
    session.afterFrame = [&] { button.y = std::min(button.y + 10, 200.0); };
    double clickedAt = 0;
    button.onTriggered = [&] { clickedAt = button.y; };

    Hands hands(session, {});
    Moves(session, hands).click("play");
    EXPECT_EQ(clickedAt, 200);
}

TEST(Route, MayNotLoseSightOfTheCat) {
    FreshAssets assets;
    Session session(assets, {});
    session.enterLevel(0);
    while (!session.level()->isPlaying()) session.step();
    Watcher watcher(session);
    // This first look must pass, so that the throw below can come only from moving the camera.
    watcher.observe();

    session.level()->camera->x = 500;
    EXPECT_THAT([&] { watcher.observe(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("left the view")));
}

TEST(Route, EveryCatGetsRoundTheCourseWithLateHands) {
    const std::string steps = R"(
        run to 140
        walk to 200
        expect cat is walking
        repeat 2
          stop at 280
          stop at 120
        end
        if x < 114 or x > 126 or not ground
          expect dead
        end
        walk to 330
        climb right to 144          # two tiles wide
        walk right until y > 160
        wait until ground
        walk to 500
        climb right to 144 right    # five tiles wide
        walk right until water
        swim to 800 490
        swim to 740 440
        swim to 940 368
        stop at 970
        wait until platform.dx < 32 and platform.vx < 0
        wait until platform.vx = 0
        walk to 1016
        stop
        expect riding
        wait until platform.x > 1180
        walk to 1340
        hold right 90               # the ledge ends at a wall
        expect x < 1376 and hits = 0)";
    // Six cats with two rounds each take the seeds 1 to 12, so no two runs share one, and each
    // cat's second round is played by touch. In the route, a stop at 120 may miss by 6 pixels if
    // the cat is on the ground; otherwise it must be dead.
    int seed = 0;
    for (const char* cat : {"grey", "big", "water", "dark", "small", "glide"}) {
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(play(steps, {.seed = ++seed, .late = 4, .touch = round % 2 == 1}, cat), "") << cat << ' ' << seed;
        }
    }
}

}  // namespace
