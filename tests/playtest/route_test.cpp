#include <gmock/gmock.h>

#include <sstream>

#include "playtest/fresh_assets.hpp"
#include "playtest/route_player.hpp"

namespace {

using namespace playtest;
using testing::HasSubstr;

/// Plays steps in the test level, and gives what went wrong.
std::string play(const std::string& steps, const Options& options = {}) {
    static FreshAssets assets;
    std::ostringstream log;
    return RoutePlayer(assets, options, "test", log).play(parseRoute("level TestMap\n" + steps, "test.route"));
}

TEST(Route, FailsWithTheStepAndTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"walk to 100\nexpect won or x > 500", "test.route:3: expect won or x > 500: it is not so (x is 10"},
        {"walk to 100", "must expect something"},
        {"run to 420", "ran into a wall"},
        {"wait until unicorn.x > 0", "not done after a minute (unicorn.x is unknown)"},
        {"wait until grund", "\"grund\" is none of:"},
        {"walk up", "expected left or right"},
        {"click nothing", "no such button"},
    };
    for (const auto& [steps, message] : cases) EXPECT_THAT(play(steps), HasSubstr(message));
}

TEST(Route, MovesHoldUpUnderLateHandsAndTouch) {
    const std::string steps = R"(
        run to 220
        walk to 260
        expect cat is walking
        repeat 2
          stop at 330
          stop at 120
        end
        if x < 114 or x > 126 or not ground
          expect dead
        else
          walk left until exited
        end
        expect exited and not won)";
    for (int seed = 1; seed <= 6; ++seed) EXPECT_EQ(play(steps, {.seed = seed, .late = 4, .touch = seed % 2 == 0}), "");
}

}  // namespace
