/*
 * Feeds random input to a running session until the frames in the options are used up, counting
 * the visits to levels and the frames spent on each kind of screen. Either one level is entered
 * over and over, or the whole program is booted again and again. The choices draw on one generator
 * seeded from the options. Meanwhile a hook that the session calls after a frame looks for a stuck
 * fade, a lockup or a broken position, and ends the run with an exception.
 */
#include "playtest/monkey.hpp"

#include <cmath>
#include <map>
#include <random>
#include <stdexcept>

#include "entities/hero.hpp"
#include "levels/level.hpp"
#include "playtest/hands.hpp"
#include "playtest/lockup.hpp"
#include "playtest/lookout.hpp"
#include "playtest/moves.hpp"
#include "playtest/session.hpp"
#include "playtest/things.hpp"
#include "playtest/watcher.hpp"
#include "utils.hpp"

namespace playtest {

namespace {

/// So that a cat that has got itself into a corner does not use up the run.
constexpr int LongestVisit = 180 * FramesPerSecond;
/// The slowest fade takes well under a second.
constexpr int LongestFade = 10 * FramesPerSecond;
constexpr int Plenty = 500;

class Monkey {
public:
    Monkey(FreshAssets& assets, const Options& options)
        : options(options), session(assets, options), luck(options.seed) {
        // Set in the body, when the members that inspect() uses have been built, some of which are
        // declared after the session. The hook keeps this monkey's address, so the monkey must not
        // be copied or moved.
        session.afterFrame = [this] { inspect(); };
    }

    /// Returns the number of visits to levels.
    int play() { return options.whole ? roam() : revisit(); }

private:
    int revisit() {
        int visits = 0;
        for (; session.frame() < options.frames; ++visits) {
            Utils.Slot = anySave();
            session.enterLevel(options.level);
            // Blocked frames of the last visit must not count towards a lockup in this one.
            lockup = {};
            const int end = std::min(options.frames, session.frame() + LongestVisit);
            while (session.level() && session.frame() < end)
                lockup.isSuspected() ? lockup.leave(session, hands) : act();
            // Lets go of the side that the last act may have left held, so that the next visit
            // does not start with it.
            hands.hold(std::nullopt);
        }
        return visits;
    }

    /// The whole program from its first logo, wherever the input takes it, and started again now and then.
    int roam() {
        int visits = 0;
        while (session.frame() < options.frames) {
            Utils.Slot = anySave();
            session.boot();
            lockup = {};
            const int end = std::min(options.frames, session.frame() + 4 * LongestVisit);
            bool wasInLevel = false;
            while (session.frame() < end) {
                const bool isInLevel = session.level() != nullptr;
                // Counts the step from no level into one: level, level, map, level makes two
                // visits. A level that follows another with no turn of this loop between them is
                // not counted again.
                visits += isInLevel && !wasInLevel ? 1 : 0;
                wasInLevel = isInLevel;
                if (lockup.isSuspected()) {
                    lockup.leave(session, hands);
                } else {
                    isInLevel ? act() : wander();
                }
            }
            hands.hold(std::nullopt);
        }
        return visits;
    }

    // From 0 to count - 1; the count must be at least 1, since it is a divisor.
    int below(int count) { return static_cast<int>(luck() % count); }

    /// Half are a newcomer's, who sees the cutscenes; the others have everything.
    GameSlot anySave() {
        GameSlot slot;
        if (below(2) == 0) {
            slot.playerInventory.fill(Plenty);
            // Comes after the fill, so that one of each of these is held and not 500.
            for (const auto item : CatItems) slot.playerInventory[item] = 1;
            slot.gameVariables[GameSlot::VARIABLE_CAT] = below(CatCount);
            slot.levelUnlocked.fill(true);
            slot.levelSeqUnlocked.fill(true);
        }
        return slot;
    }

    /// On the logos, the title, the map and their panels.
    void wander() {
        // Out of 100: 60 taps, 20 sideways drags, 15 short holds of a side and 5 disturbances,
        // numbered 0 to 4.
        const int choice = below(100);
        if (choice < 60) return tapSomewhere();
        if (choice < 80) {
            const Stage& stage = session.platform.stage;
            const Point from{1.0 * below(stage.stageWidth), 1.0 * below(stage.stageHeight)};
            // The pull runs from a full stage width to the left to just under one to the right.
            hands.drag(from, {1.0 * below(2 * stage.stageWidth) - stage.stageWidth, 0});
        } else if (choice < 95) {
            hands.hold(below(2) == 0 ? LEFT : RIGHT);
            hands.wait(1 + below(30));
            hands.hold(std::nullopt);
        } else {
            disturb(choice - 95);
        }
        hands.wait(1 + below(30));
    }

    // Out of 100: 35 hold a side, 25 double-tap it to run, 10 let go, 24 tap the screen and 6
    // disturb, numbered 0 to 5. A side stays held into the next turn, so taps also fall while the
    // cat is walking. Right is twice as likely as left.
    void act() {
        const Direction side = below(3) == 0 ? LEFT : RIGHT;
        const int choice = below(100);
        if (choice < 35) {
            hands.hold(side);
        } else if (choice < 60) {
            hands.hold(side);
            hands.wait(2);
            hands.tapAgain(side);
        } else if (choice < 70) {
            hands.hold(std::nullopt);
        } else if (choice < 94) {
            return tapSomewhere();
        } else {
            disturb(choice - 94);
        }
        // Half of the waits are at most 15 frames, the others up to 90, which mixes quick changes
        // with long runs.
        hands.wait(1 + below(below(2) == 0 ? 15 : 90));
    }

    void tapSomewhere() {
        const Stage& stage = session.platform.stage;
        // The buttons of the HUD lie along the top.
        const int height = below(4) == 0 ? stage.stageHeight / 8 : stage.stageHeight;
        hands.tap({1.0 * below(stage.stageWidth), 1.0 * below(height)});
        hands.wait(1 + below(10));
    }

    void disturb(int how) {
        if (how == 0) {
            session.game().deactivate();
            session.platform.device.wait(below(60'000));
            session.game().activate();
        } else if (how == 1) {
            session.platform.stage.contextRestored.emit();
        } else if (how == 2 || Utils.isPanelOn()) {
            hands.pressBack();
        } else {
            // Both sides at once, which the hands never do.
            const Key key = hands.held() == LEFT ? Key::Right : Key::Left;
            session.platform.press(key);
            hands.wait(1 + below(20));
            session.platform.release(key);
        }
    }

    // Runs after a frame, whatever the monkey is doing, and so also while a move waits. The lockup
    // has to observe the frame before it is asked for its fault. Without a level, the positions
    // are skipped.
    void inspect() {
        if (Screen* screen = session.game().screen<Screen>()) ++framesOn[kindOf(typeid(*screen))];
        fadeFrames = session.game().fade() ? fadeFrames + 1 : 0;
        if (fadeFrames > LongestFade) fail("a fade has not ended for ten seconds");
        lookout.observe(session);
        lockup.observe(session);
        if (const auto fault = lockup.fault()) fail(*fault);
        const Level* level = session.level();
        if (!level) return;
        std::vector<Thing> things = thingsIn(*level);
        // The cat is added by hand, so that its position goes through the same test as the others.
        things.push_back({nullptr, &typeid(Hero), level->hero().position()});
        for (const Thing& thing : things) {
            // One sum tests both coordinates, as a NaN in either makes it NaN. A single infinite
            // coordinate passes.
            if (std::isnan(thing.position.x + thing.position.y))
                fail("the position of a " + kindOf(*thing.type) + " is no number");
        }
    }

    // Thrown from within the hook, this leaves through whichever move was waiting for the frame
    // and ends the whole run, not just the visit.
    [[noreturn]] void fail(const std::string& reason) const {
        throw std::runtime_error(reason + "\n  " + Watcher(session).situation());
    }

    const Options& options;
    Session session;
    Hands hands{session, options};
    std::mt19937 luck;
    Lookout lookout;
    Lockup lockup;
    int fadeFrames = 0;

public:
    /// Frames spent on each kind of screen.
    std::map<std::string, int> framesOn;
};

}  // namespace

MonkeyReport playMonkey(FreshAssets& assets, const Options& options) {
    Monkey monkey(assets, options);
    const int visits = monkey.play();
    return {visits, monkey.framesOn};
}

}  // namespace playtest
