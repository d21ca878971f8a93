#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "playtest/condition.hpp"
#include "playtest/hands.hpp"
#include "playtest/moves.hpp"
#include "playtest/route.hpp"
#include "playtest/session.hpp"
#include "playtest/watcher.hpp"

namespace playtest {

class StepWords;

/// Plays one route on a game of its own.
class RoutePlayer {
public:
    /// `name` begins the names of its pictures, and `log` takes the trace.
    RoutePlayer(FreshAssets& assets, const Options& options, std::string name, std::ostream& log);

    /// Empty when every step and expectation held, and else what went wrong, where, and what the cat was doing.
    std::string play(const std::vector<Step>& route);
    /// Returns the picture's path.
    std::string saveShot(const std::string& label);

    const Visit& visit() const { return watcher.visit; }
    int frames() const { return session.frame(); }

private:
    void perform(const std::vector<Step>& steps);
    void perform(const Step& step);
    void branch(const Step& step, StepWords& words);
    void afterFrame();

    // The verbs.
    void save(StepWords& words);
    void seed(StepWords& words);
    void allow(StepWords& words);
    void level(StepWords& words);
    void boot(StepWords& words);
    void walk(StepWords& words);
    void run(StepWords& words);
    void swim(StepWords& words);
    void climb(StepWords& words);
    void jump(StepWords& words);
    void hold(StepWords& words);
    void wait(StepWords& words);
    void stop(StepWords& words);
    void talk(StepWords& words);
    void choose(StepWords& words);
    void map(StepWords& words);
    void click(StepWords& words);
    void tap(StepWords& words);
    void back(StepWords& words);
    void expect(StepWords& words);
    void shot(StepWords& words);
    void mark(StepWords& words);

    /// Reads "[SIDE] to X" or "SIDE until CONDITION".
    std::pair<Direction, Moves::Goal> readCourse(StepWords& words);
    /// Reads "until CONDITION" or a number of frames.
    Moves::Goal readGoal(StepWords& words);
    std::shared_ptr<Condition> readCondition(StepWords& words);

    const Options& options;
    const std::string name;
    std::ostream& log;
    Session session;
    Hands hands{session, options};
    Moves moves{session, hands};
    Watcher watcher{session};

    const Step* current = nullptr;
    std::shared_ptr<Condition> awaited;
    int stepBeganAt = 0;
    int expectations = 0;
};

}  // namespace playtest
