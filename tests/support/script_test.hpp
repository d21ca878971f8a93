#pragma once

#include "interfaces/hud.hpp"
#include "levels/worlds/level_factory.hpp"
#include "levels/worlds/level_plan.hpp"
#include "support/level_test.hpp"

/// Plays a level's scripts on a test's own layout, in either edition.
class ScriptTest : public LevelTest {
protected:
    using LevelTest::LevelTest;

    void startPlan(LayoutClip layout, LevelPlan plan) {
        level.reset();
        level = createLevel(std::move(layout), std::move(plan));
        skipWalkIn();
    }

    /// With the scripts of that level, but the plain camera.
    void startScriptsOf(int number, LayoutClip layout) {
        Utils.CurrentLevel = number;
        startPlan(std::move(layout), {.scripts = planOf(number).scripts});
    }

    /// The newest balloon that is still there.
    Dialog* balloon() const { return level->hud->dialogsManager.balloons().last<Dialog>(); }

    /// Taps through every balloon until `isDone`, and returns how many there were.
    int readUntil(const std::function<bool()>& isDone) {
        const auto& balloons = level->hud->dialogsManager.balloons();
        Handle<Dialog> reading;
        int count = 0;
        stepUntil([&] {
            if (!reading && (reading = balloons.last<Dialog>())) ++count;
            if (reading && reading->isWaitingForInput())
                platform.tap({Utils.SCREEN_WIDTH * 0.5, Utils.SCREEN_HEIGHT * 0.5});
            return isDone();
        });
        return count;
    }

    int readCutscene() {
        return readUntil([&] { return level->isPlaying() && !level->isInputBlocked(); });
    }

    /// Reads the running cutscene through, update by update. `each` runs after every update with its number, the
    /// cutscene's first being 1; the number of the one in which it gave the level back is returned.
    int playCutscene(const std::function<void(int)>& each) {
        int update = -1;
        readUntil([&] {
            if (++update > 0) each(update);
            return level->isPlaying() && !level->isInputBlocked();
        });
        return update;
    }

    void walkIntoCutscene(Direction side = RIGHT) {
        hold(side);
        stepUntil([&] { return level->isInCutscene(); });
        release(side);
    }
};
