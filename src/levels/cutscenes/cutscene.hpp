#pragma once

#include <functional>

#include "base/handle.hpp"

class Level;
class ScreenCamera;

/// A scripted moment that takes the level over: a ladder of steps, of which one runs in each frame.
///
/// A cutscene finds its actors in its constructor, and is then handed to `Level::startCutscene`. One that is destroyed
/// with its level has no end effects.
class Cutscene : public Trackable {
public:
    explicit Cutscene(Level& level) : level(level) {}
    virtual ~Cutscene() = default;

    void update();
    /// For a cutscene that has pictures of its own in the world.
    virtual void updateScreenPosition(const ScreenCamera&) {}

    virtual bool hasLetterbox() const { return true; }

    /// Over: the manager destroys it.
    bool dead = false;

protected:
    /// Runs the step that `PROGRESSION` names.
    virtual void runStep() = 0;
    /// What the cutscene leaves behind when it has played to its end: a flag saved, an item won.
    virtual void overState() {}

    /// Moves on to the next step, and starts the step timer again.
    void advance();
    /// `advance` as a callback for a speech balloon. It does nothing once the cutscene is gone.
    std::function<void()> advanceLater();
    /// Gives the level back to the player. The cutscene lives on until its step has returned.
    void end();

    Level& level;
    int PROGRESSION = 0;
    /// Frames since the timer was last started, this one included.
    int stepFrames = 0;
};
