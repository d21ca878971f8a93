/*
 * Feeds SDL events to the real platform, runs its loop and checks what reaches the stage and the
 * application. The fixture is the application: run calls update, activate and deactivate, which
 * write to the log, and update ends the run after one frame unless keepRunning asks for more.
 * Events are therefore queued before run, from within keepRunning or from another thread.
 */
#include "platform/sdl/sdl_platform.hpp"

#include <SDL.h>
#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <thread>

#include "display/stage.hpp"
#include "platform/application.hpp"
#include "platform/platform.hpp"
#include "support/scratch_folder.hpp"

namespace {

using testing::ElementsAre;

void push(SDL_Event event) {
    // SDL copies the event into its queue, so the address of a parameter will do.
    SDL_PushEvent(&event);
}

void pushKey(SDL_Keycode key, Uint8 state, Uint8 repeat = 0, Uint16 modifiers = KMOD_NONE) {
    // The type follows from the state, so that the two cannot contradict each other.
    const Uint32 type = state == SDL_PRESSED ? SDL_KEYDOWN : SDL_KEYUP;
    push({.key = {.type = type,
                  .state = state,
                  .repeat = repeat,
                  .keysym = {SDL_GetScancodeFromKey(key), key, modifiers}}});
}

void pushButton(Uint8 button, Uint8 state, int x, int y) {
    const Uint32 type = state == SDL_PRESSED ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    push({.button = {.type = type, .button = button, .state = state, .x = x, .y = y}});
}

void pushWindowEvent(Uint8 event) {
    push({.window = {.type = SDL_WINDOWEVENT, .event = event}});
}

/// The real platform on SDL's display that shows nothing, 1024 x 768, and without an audio device.
class SdlPlatformTest : public testing::Test, public Application {
protected:
    SdlPlatformTest() {
        // These variables have to be set before the platform is made, as SDL looks them up when it
        // starts.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        // No driver has this name, so opening the audio fails and the platform's complaint ends up
        // in the captured output.
        SDL_setenv("SDL_AUDIODRIVER", "none at all", 1);
        SDL_setenv("XDG_DATA_HOME", home.path.c_str(), 1);
        testing::internal::CaptureStderr();
        platform.emplace();
        complaints = testing::internal::GetCapturedStderr();
    }

    void update() override {
        log.emplace_back("update");
        // An empty function may not be called, hence the check; without one, a run lasts a single
        // frame.
        if (!(keepRunning && keepRunning())) platform->interfaces().device.exit();
    }
    void deactivate() override { log.emplace_back("deactivate"); }
    void activate() override { log.emplace_back("activate"); }

    // Declared before the platform, so that the folder is still there while the platform is
    // destroyed.
    ScratchFolder home;
    std::optional<SdlPlatform> platform;
    std::string complaints;
    std::vector<std::string> log;
    /// Asked after each frame whether to run another.
    std::function<bool()> keepRunning;
};

TEST_F(SdlPlatformTest, WithoutAudioItSaysSoOnceAndPlaysOn) {
    // The pattern has to match the whole output and allows one line feed, at the end, so a second
    // complaint would fail.
    EXPECT_THAT(complaints, testing::MatchesRegex("[^\n]*no audio device[^\n]*\n"));
    platform->interfaces().audio.playEffect("coin", 1);
    platform->interfaces().audio.playMusic("map", 1, Playback::Loop);
    platform->run(*this);
    EXPECT_THAT(log, ElementsAre("update"));
}

TEST_F(SdlPlatformTest, SteeringKeysRepeatButEscapeDoesNot) {
    Stage& stage = platform->stage();
    const Listener<Key> down(stage.keyDown, [&](Key key) { log.emplace_back(key == Key::Left ? "left" : "other"); });
    const Listener<Key> up(stage.keyUp, [&](Key) { log.emplace_back("up"); });
    const Listener<> back(stage.backPressed, [&] { log.emplace_back("back"); });
    // Each key is pressed, repeated and released. Left gives two downs and an up, Escape one back
    // and nothing for its repeat or release, and Q nothing at all.
    for (const SDL_Keycode key : {SDLK_LEFT, SDLK_ESCAPE, SDLK_q}) {
        pushKey(key, SDL_PRESSED);
        pushKey(key, SDL_PRESSED, 1);
        pushKey(key, SDL_RELEASED);
    }
    platform->run(*this);
    EXPECT_THAT(log, ElementsAre("left", "left", "up", "back", "update"));
}

TEST_F(SdlPlatformTest, TheHeldLeftButtonIsATouchInDevicePixels) {
    std::vector<std::pair<TouchPhase, Point>> touches;
    const Listener<Touch> listener(platform->stage().touched,
                                   [&](const Touch& touch) { touches.emplace_back(touch.phase, touch.position); });
    // The window opens at twice 384 x 216.
    push({.motion = {.type = SDL_MOUSEMOTION, .x = 1, .y = 1}});
    // Neither the motion before the press nor the right button may show up among the touches.
    pushButton(SDL_BUTTON_RIGHT, SDL_PRESSED, 2, 2);
    pushButton(SDL_BUTTON_LEFT, SDL_PRESSED, 384, 216);
    push({.motion = {.type = SDL_MOUSEMOTION, .x = 400, .y = 200}});
    pushButton(SDL_BUTTON_LEFT, SDL_RELEASED, 800, 0);
    platform->run(*this);

    // The window is 768 wide and the stage 1920, so positions grow by 2.5: (384, 216) becomes
    // (960, 540). The release at x 800 lies outside the window and still comes through as 2000,
    // not cut to the edge.
    EXPECT_THAT(touches, ElementsAre(std::pair(TouchPhase::Began, Point{960, 540}),
                                     std::pair(TouchPhase::Moved, Point{1000, 500}),
                                     std::pair(TouchPhase::Ended, Point{2000, 0})));
}

TEST_F(SdlPlatformTest, F11AndAltEnterToggleFullScreenAndClicksStayOnThePicture) {
    std::vector<std::pair<TouchPhase, Point>> touches;
    const Listener<Touch> listener(platform->stage().touched,
                                   [&](const Touch& touch) { touches.emplace_back(touch.phase, touch.position); });
    // SDL numbers its windows from 1, so this is the first one the platform opened.
    SDL_Window* window = SDL_GetWindowFromID(1);
    ASSERT_NE(window, nullptr);
    // The constant includes the bit of SDL_WINDOW_FULLSCREEN, so either kind of full screen
    // counts.
    const auto isFullScreen = [&] { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; };
    struct Press {
        SDL_Keycode key;
        Uint16 modifiers;
        Uint8 repeat;
        bool fullScreenAfter;
    };
    // F11 switches on, its repeat and a plain Return change nothing, left Alt with Return switches
    // off, and right Alt with the keypad's Enter switches on again. The list has to end in full
    // screen for the clicks that follow.
    static constexpr Press Presses[]{{SDLK_F11, KMOD_NONE, 0, true},     {SDLK_F11, KMOD_NONE, 1, true},
                                     {SDLK_RETURN, KMOD_NONE, 0, true},  {SDLK_RETURN, KMOD_LALT, 0, false},
                                     {SDLK_KP_ENTER, KMOD_RALT, 0, true}};
    // One press a frame, and its effect is looked at in the next. Then, in full screen, two clicks.
    std::size_t next = 0;
    // With five presses, frame 0 only queues the first, and frames 1 to 4 check one and queue the
    // next. Frame 5 checks the last and queues the clicks, and frame 6 runs so that they are
    // handled, which leaves next at 7.
    keepRunning = [&] {
        if (next > 0 && next <= std::size(Presses)) {
            const Press& press = Presses[next - 1];
            EXPECT_EQ(isFullScreen(), press.fullScreenAfter) << SDL_GetKeyName(press.key) << " " << press.modifiers;
        }
        if (next < std::size(Presses)) {
            const Press& press = Presses[next];
            pushKey(press.key, SDL_PRESSED, press.repeat, press.modifiers);
            pushKey(press.key, SDL_RELEASED, 0, press.modifiers);
        } else if (next == std::size(Presses)) {
            // The display of 1024 x 768 shows the picture 1024 wide, between bars of 96 above and below.
            int width = 0;
            int height = 0;
            SDL_GetWindowSize(window, &width, &height);
            EXPECT_EQ(std::pair(width, height), std::pair(1024, 768));
            // The picture grows by 1920 / 1024 = 1.875, after the bar is taken off y: 288 becomes
            // 540, and 1023 becomes 1918.125.
            pushButton(SDL_BUTTON_LEFT, SDL_PRESSED, 512, 96 + 288);
            pushButton(SDL_BUTTON_LEFT, SDL_RELEASED, 1023, 96 + 575);
        }
        return next++ <= std::size(Presses);
    };
    EXPECT_FALSE(isFullScreen());
    platform->run(*this);
    EXPECT_EQ(next, std::size(Presses) + 2);
    EXPECT_THAT(touches, ElementsAre(std::pair(TouchPhase::Began, Point{960, 540}),
                                     std::pair(TouchPhase::Ended, Point{1918.125, 1078.125})));
}

TEST_F(SdlPlatformTest, NoFramesRunWithoutFocus) {
    // Gaining focus when it was never lost must not log an activation.
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // Focus comes back while run is waiting. A frame run before that would log its update ahead of
    // the activation and end the run. The thread is joined when the test returns, before the
    // platform goes.
    const std::jthread player([] {
        SDL_Delay(100);
        pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    });
    platform->run(*this);
    EXPECT_THAT(log, ElementsAre("deactivate", "activate", "update"));
}

}  // namespace
