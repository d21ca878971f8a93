#pragma once

#include <memory>

#include "display/stage.hpp"
#include "platform/headless/headless_device.hpp"
#include "platform/headless/recorders.hpp"
#include "platform/platform.hpp"
#include "platform/screen_size.hpp"
#include "platform/sdl/offscreen.hpp"

class Application;

/// A platform without a window, for tests and tools. It draws nothing and decodes no picture until it is asked to.
class HeadlessPlatform {
public:
    explicit HeadlessPlatform(ScreenSize screen = DesktopScreen, const Assets& assets = embeddedAssets());

    Platform& interfaces() { return references; }

    /// Runs frames as fast as they go, with the clock moving 1/60 s before each.
    void step(Application& application, int frames = 1);

    // Input is delivered at once, so between frames. Positions are in device pixels.
    void press(Key key) { stage.keyDown.emit(key); }
    void release(Key key) { stage.keyUp.emit(key); }
    void pressBack() { stage.backPressed.emit(); }
    void touchDown(Point position, int finger = 0) { stage.dispatchTouch(finger, TouchPhase::Began, position); }
    void touchMove(Point position, int finger = 0) { stage.dispatchTouch(finger, TouchPhase::Moved, position); }
    void touchUp(Point position, int finger = 0) { stage.dispatchTouch(finger, TouchPhase::Ended, position); }
    void tap(Point position);
    /// Taps the middle of the node, and so hits whatever is in front there.
    void tap(const Node& node) { tap(node.localToGlobal(node.localBounds().centre())); }

    /// Draws the stage as it is now into a picture of that size.
    const Offscreen& draw(ScreenSize size);
    /// Saves the stage as it is now. On the desktop's screen, each game pixel is `zoom` pixels wide.
    void saveScreenshot(const std::string& path, int zoom = 3);

    HeadlessDevice device;
    RecordingAudio audio;
    MemoryStorage storage;
    RecordingGameServices gameServices;
    RecordingAnalytics analytics;
    RecordingRewardedVideo rewardedVideo;
    Stage stage;

private:
    std::unique_ptr<SystemFont> systemFont;
    Platform references;
    std::unique_ptr<Offscreen> offscreen;
};
