#include "platform/sdl/sdl_platform.hpp"

#include <SDL.h>
#include <gmock/gmock.h>

#include <optional>
#include <thread>

#include "display/stage.hpp"
#include "platform/application.hpp"
#include "platform/platform.hpp"
#include "support/scratch_folder.hpp"

namespace {

using testing::ElementsAre;

void push(SDL_Event event) {
    SDL_PushEvent(&event);
}

void pushKey(SDL_Keycode key, Uint8 state, Uint8 repeat = 0) {
    const Uint32 type = state == SDL_PRESSED ? SDL_KEYDOWN : SDL_KEYUP;
    push({.key = {.type = type, .state = state, .repeat = repeat, .keysym = {SDL_GetScancodeFromKey(key), key}}});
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
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "none at all", 1);
        SDL_setenv("XDG_DATA_HOME", home.path.c_str(), 1);
        testing::internal::CaptureStderr();
        platform.emplace();
        complaints = testing::internal::GetCapturedStderr();
    }

    void update() override {
        log.emplace_back("update");
        platform->interfaces().device.exit();
    }
    void deactivate() override { log.emplace_back("deactivate"); }
    void activate() override { log.emplace_back("activate"); }

    ScratchFolder home;
    std::optional<SdlPlatform> platform;
    std::string complaints;
    std::vector<std::string> log;
};

TEST_F(SdlPlatformTest, WithoutAudioItSaysSoOnceAndPlaysOn) {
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
    pushButton(SDL_BUTTON_RIGHT, SDL_PRESSED, 2, 2);
    pushButton(SDL_BUTTON_LEFT, SDL_PRESSED, 384, 216);
    push({.motion = {.type = SDL_MOUSEMOTION, .x = 400, .y = 200}});
    pushButton(SDL_BUTTON_LEFT, SDL_RELEASED, 800, 0);
    platform->run(*this);

    EXPECT_THAT(touches, ElementsAre(std::pair(TouchPhase::Began, Point{960, 540}),
                                     std::pair(TouchPhase::Moved, Point{1000, 500}),
                                     std::pair(TouchPhase::Ended, Point{2000, 0})));
}

TEST_F(SdlPlatformTest, NoFramesRunWithoutFocus) {
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    const std::jthread player([] {
        SDL_Delay(100);
        pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    });
    platform->run(*this);
    EXPECT_THAT(log, ElementsAre("deactivate", "activate", "update"));
}

}  // namespace
