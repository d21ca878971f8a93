/*
 * Turns SDL events into the stage's key signals and touches. Mouse and fingers share one path: a
 * position in the window is converted by `window.toScreen`, then `deliverTouch` decides whether
 * the stage gets it. The full-screen shortcut is only recognised here; the caller must test for it
 * before delivering a key press.
 */
#include "platform/sdl/sdl_input.hpp"

#include <optional>

#include "display/stage.hpp"
#include "platform/sdl/sdl_window.hpp"

namespace {

// Every mouse event carries this id, so press, motion and release reach the stage as one touch.
constexpr int MouseTouchId = -1;

// By their place on the keyboard, so that the left hand's pair is there in every layout and alphabet.
std::optional<Key> keyAt(SDL_Scancode place) {
    switch (place) {
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_KP_1: return Key::Keypad1;
        case SDL_SCANCODE_KP_4: return Key::Keypad4;
        default: return std::nullopt;
    }
}

// Only the back key drops repeats: any other key that is held emits `keyDown` again with each
// repeat.
void deliverKey(const SDL_KeyboardEvent& event, Stage& stage) {
    const bool isDown = event.state == SDL_PRESSED;
    if (event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK) {
        // Repeats would open and close the pause panel for as long as the key is held.
        if (isDown && !event.repeat) stage.backPressed.emit();
    } else if (const auto key = keyAt(event.keysym.scancode)) {
        (isDown ? stage.keyDown : stage.keyUp).emit(*key);
    }
}

void deliverTouch(int id, TouchPhase phase, Point position, Stage& stage) {
    // A touch cannot begin on the bars around the screen, but its moves and its end pass from
    // anywhere, so a drag that leaves the screen still ends.
    const bool isOnScreen = Rect{0, 0, 1.0 * stage.stageWidth, 1.0 * stage.stageHeight}.contains(position);
    if (phase != TouchPhase::Began || isOnScreen) stage.dispatchTouch(id, phase, position);
}

}  // namespace

bool togglesFullScreen(const SDL_KeyboardEvent& event) {
    // A held shortcut would otherwise flip the mode back and forth with each repeat.
    if (event.state != SDL_PRESSED || event.repeat) return false;
    const SDL_Keycode key = event.keysym.sym;
    const bool isEnter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    return key == SDLK_F11 || (isEnter && (event.keysym.mod & KMOD_ALT) != 0);
}

void deliverInput(const SDL_Event& event, const SdlWindow& window, Stage& stage) {
    const auto mouse = [&](TouchPhase phase, double x, double y) {
        deliverTouch(MouseTouchId, phase, window.toScreen({x, y}), stage);
    };
    const auto finger = [&](TouchPhase phase) {
        const ScreenSize size = window.size();
        // SDL gives finger positions as fractions of the window: 0.5 across a window 1280 wide is
        // 640.
        const Point inWindow{1.0 * event.tfinger.x * size.width, 1.0 * event.tfinger.y * size.height};
        deliverTouch(static_cast<int>(event.tfinger.fingerId), phase, window.toScreen(inWindow), stage);
    };

    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return deliverKey(event.key, stage);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The other buttons would share the mouse's touch id, and could end a touch that the
            // left one began.
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return mouse(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                         event.button.y);
        // Sent with no button held too, so the stage can get `Moved` without `Began`.
        case SDL_MOUSEMOTION: return mouse(TouchPhase::Moved, event.motion.x, event.motion.y);
        case SDL_FINGERDOWN: return finger(TouchPhase::Began);
        case SDL_FINGERMOTION: return finger(TouchPhase::Moved);
        case SDL_FINGERUP: return finger(TouchPhase::Ended);
        default: return;
    }
}
