/*
 * Runs frames for the fixtures and counts them. Both forms of `stepUntil` share one counting loop
 * and differ in what a step is: a bare update among the services, or a frame of a whole game.
 * `restart` swaps the services, while the platform and the stage stay.
 */
#include "support/game_test.hpp"

#include <cstdlib>
#include <filesystem>

#include "frame_step.hpp"

namespace {

int repeatUntil(const std::function<bool()>& isDone, const std::function<void()>& stepOnce, int limit) {
    int frames = 0;
    for (; !isDone(); ++frames) {
        // The condition is asked once more at the limit: with a limit of 3, success on the third
        // step still returns 3. Otherwise the failure is noted, and the caller carries on.
        if (frames == limit) {
            ADD_FAILURE() << "still not done after " << limit << " frames";
            break;
        }
        stepOnce();
    }
    return frames;
}

}  // namespace

GameTest::GameTest(const HeadlessDevice::Settings& device, ScreenSize screen) : platform(screen) {
    platform.device.settings = device;
    stage.addChild(root);
    restart();
}

void GameTest::restart() {
    // `emplace` destroys the old services before it builds the new ones, so two sets never
    // overlap.
    services.emplace(platform.interfaces(), stage);
    Utils.rootMovie = &root;
}

void GameTest::step(int frames, const std::function<void()>& update) {
    for (int frame = 0; frame < frames; ++frame) {
        platform.device.advanceFrame();
        stepFrame(update);
    }
}

int GameTest::stepUntil(const std::function<bool()>& isDone, const std::function<void()>& update, int limit) {
    return repeatUntil(
        isDone, [&] { step(1, update); }, limit);
}

int GameTest::stepUntil(const std::function<bool()>& isDone, Application& game, int limit) {
    return repeatUntil(
        isDone, [&] { step(game); }, limit);
}

Color GameTest::colorAt(int x, int y) {
    return platform.draw({Utils.WIDTH, Utils.HEIGHT}).colorAt(x, y);
}

void GameTest::screenshot(const std::string& name, int zoom) {
    const char* folder = std::getenv("WHISKERDASH_SCREENSHOTS");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    platform.saveScreenshot(std::filesystem::path(folder) / (name + ".png"), zoom);
}
