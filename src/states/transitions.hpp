#pragma once

#include <memory>
#include <span>

#include "states/state.hpp"

/// One way from a screen to the next. The first row that fits a finished screen is taken.
struct Transition {
    bool (*from)(const Screen& finished) = nullptr;
    int choice = 0;
    std::unique_ptr<IState> (*fade)() = nullptr;
    /// Runs just after the fade has been entered, while the finished screen is still there.
    void (*onTrigger)(Screen& finished) = nullptr;
    /// Runs under the full cover, before the screens are exchanged.
    void (*atSwitch)() = nullptr;
    std::unique_ptr<Screen> (*to)() = nullptr;
};

template <class Kind>
bool isScreen(const Screen& screen) {
    return dynamic_cast<const Kind*>(&screen) != nullptr;
}

template <class Kind, auto... Arguments>
std::unique_ptr<Screen> newScreen() {
    return std::make_unique<Kind>(Arguments...);
}

template <class Kind>
std::unique_ptr<IState> newFade() {
    return std::make_unique<Kind>();
}

/// The screen that the program starts on.
std::unique_ptr<Screen> firstScreen();
/// The whole flow of the game.
std::span<const Transition> screenTransitions();
