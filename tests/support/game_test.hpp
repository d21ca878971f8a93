#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/headless/headless_platform.hpp"
#include "services.hpp"
#include "utils.hpp"

/// Runs the game's services on the headless platform, as a desktop of 384 x 216 game pixels with an empty store.
///
/// Input goes in through `platform` (`press`, `tap`, `pressBack`, ...), and sounds, saves and service calls come out
/// of it. Whatever a test builds must be destroyed before the fixture is, as its locals and members are.
class GameTest : public testing::Test {
protected:
    explicit GameTest(const HeadlessDevice::Settings& device = {}, ScreenSize screen = DesktopScreen);

    /// Starts the services anew, as on the next run of the program: the store and the device's settings stay.
    void restart();

    /// Runs frames as `Game` does, with `update` in the place of a screen.
    void step(
        int frames = 1, const std::function<void()>& update = [] {});
    /// Runs frames of a `Game`.
    void step(Application& game, int frames = 1) { platform.step(game, frames); }
    /// Steps until `isDone`, and returns the number of frames that it took. Fails the test at the limit.
    int stepUntil(
        const std::function<bool()>& isDone, const std::function<void()>& update = [] {}, int limit = 3600);
    int stepUntil(const std::function<bool()>& isDone, Application& game, int limit = 3600);

    /// The colour that the player sees now at a game pixel.
    Color colorAt(int x, int y);
    /// Saves NAME.png in the folder that WHISKERDASH_SCREENSHOTS names. Without that variable it does nothing.
    void screenshot(const std::string& name, int zoom = 3);

    HeadlessPlatform platform;
    Stage& stage = platform.stage;

private:
    std::optional<Services> services;
    /// Stands in for `Utils.rootMovie` while there is no `Game`.
    Container root;
};
