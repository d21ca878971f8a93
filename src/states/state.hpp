#pragma once

class Game;

/// A screen or a fade. `Game` destroys it soon after `exitState`, and without one when the program ends, so whatever
/// must always be undone belongs in the destructor.
class IState {
public:
    virtual ~IState() = default;

    /// A screen is entered once. A fade is entered twice: to cover the old screen, and to uncover the new one.
    virtual void enterState(Game& game) = 0;
    virtual void updateState(Game& game) = 0;
    virtual void exitState(Game& /*game*/) {}
};

/// What fills the window between two fades. Where it leads is the business of the table in transitions.cpp.
class Screen : public IState {
public:
    /// Raised when the screen is done, and lowered by `Game` as it starts the fade.
    bool GET_OUT_FLAG = false;
    /// How it ended.
    int choice = 0;
};
