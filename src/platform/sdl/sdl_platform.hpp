#pragma once

#include <functional>
#include <memory>

class Application;
class Stage;
struct Platform;

/// The platform that ships: a window, sound and a save file. Throws `std::runtime_error` when there is no display.
class SdlPlatform {
public:
    SdlPlatform();
    ~SdlPlatform();

    Platform& interfaces();
    Stage& stage();

    /// Steps and draws the application 60 times a second, until it exits or its window is closed.
    void run(Application& application);
    /// Called after each frame has been shown.
    std::function<void()> afterFrame;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};
