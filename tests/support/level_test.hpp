#pragma once

#include <functional>
#include <memory>
#include <string>

#include "entities/hero.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "support/game_test.hpp"
#include "support/test_layout.hpp"

/// Plays a real `Level` with the player's own controls.
///
///     start(TestLayout(R"(
///         ..........
///         ..C....G..
///         ##########)"));
///     hold(RIGHT);
///     stepUntil([&] { return level->LEVEL_WON_FLAG; });
///
/// Set `Utils.CurrentLevel` and `Utils.Slot` before starting. Keys steer, or fingers in a `TouchLevelTest`.
class LevelTest : public GameTest {
protected:
    using GameTest::GameTest;

    /// Builds a level in which the cat, who must start on the ground, has the controls and is in view.
    /// The rest of the world has sat out the walk-in, apart from one frame of the placed objects.
    void start(LayoutClip layout, Cat cat = Cat::Grey);
    /// Builds a level as the game does: the walk-in is about to begin. It starts 24 pixels left of the exit door,
    /// and needs a floor from there.
    void build(LayoutClip layout, Cat cat = Cat::Grey);
    /// What `start` does after `build`, for a level that the test has put into `level` itself.
    void skipWalkIn();

    void step(int frames = 1);
    /// Returns the number of frames that it took, and fails the test at the limit.
    int stepUntil(const std::function<bool()>& isDone, int limit = 3600);
    /// Steps until the cat is in that state.
    int stepUntil(State heroState, int limit = 3600);

    /// Holds a side until it is released.
    void hold(Direction side);
    void release(Direction side);
    /// Holds a side for some frames, and lets go.
    void tap(Direction side, int frames = 3);
    /// Taps a side and then holds it, which takes a few frames: the cat is running that way afterwards.
    void run(Direction side);

    /// Puts the cat's top-left corner there, at rest, and brings the view to it.
    void placeHero(double x, double y);
    Hero& hero() const { return level->hero(); }
    ScreenCamera& camera() const { return *level->camera; }
    int timesPlayed(std::string_view effect) const { return platform.audio.timesPlayed(effect); }
    /// How many things show on the layer in front of the cat.
    static int shownOnTop();

    /// As `GameTest::screenshot`, with the collision grid made visible.
    void screenshot(const std::string& name, int zoom = 3);

    std::unique_ptr<Level> level;

private:
    void settleCamera();
    /// Where the thumb for that side goes.
    Point thumbSpot(Direction side) const;
};

/// The same on a device that is steered by the two halves of its screen.
class TouchLevelTest : public LevelTest {
protected:
    TouchLevelTest() : LevelTest({.edition = Edition::Touch}) {}
};
