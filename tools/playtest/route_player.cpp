/*
 * Plays a route's steps on a `Session` and reports the first failure as text. `perform` finds each
 * verb's method in a table, and the method reads its words from a `StepWords` and acts through
 * `hands`, `moves` or the session. After every frame the session calls `afterFrame`, which feeds
 * the watcher and stops a step that takes too long. Failures are thrown as `std::runtime_error`
 * and caught in `play`, which names the step in `current`.
 */
#include "playtest/route_player.hpp"

#include <filesystem>
#include <limits>
#include <map>
#include <ostream>
#include <stdexcept>

#include "entities/hero.hpp"
#include "playtest/starting_save.hpp"
#include "playtest/step_words.hpp"
#include "utils.hpp"

namespace playtest {

namespace {

constexpr int LongestStep = 60 * FramesPerSecond;
// Both the largest count that a `repeat` takes and the limit on the rounds of a `repeat until`.
constexpr int MostRepeats = 500;
constexpr int FramesBetweenShots = 2 * FramesPerSecond;
constexpr std::size_t ChangesInTrace = 12;
constexpr std::size_t ChangesInFailure = 8;

std::string joined(std::span<const std::string> words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

}  // namespace

RoutePlayer::RoutePlayer(FreshAssets& assets, const Options& options, std::string name, std::ostream& log)
    : options(options), name(std::move(name)), log(log), session(assets, options) {
    // The callback holds `this`, so a player must stay where it was built. It is set here in the
    // body because `afterFrame` uses the watcher, which is built after the session.
    session.afterFrame = [this] { afterFrame(); };
}

std::string RoutePlayer::play(const std::vector<Step>& route) {
    try {
        perform(route);
        // Counts the `expect` steps that were played, not those written: one in a branch of an
        // `if` that was not taken does not help.
        return expectations > 0 ? "" : name + ": a route must expect something";
    } catch (const std::runtime_error& error) {
        // `current` is set by now, since `perform` sets it before it does anything that throws
        // this error.
        return current->line.source + ": " + joined(current->line.words) + ": " + error.what() + "\n  " +
               watcher.situation() + "\n  " + watcher.takeChanges(ChangesInFailure);
    }
}

std::string RoutePlayer::saveShot(const std::string& label) {
    namespace fs = std::filesystem;
    // `afterFrame` and the `shot` verb save nothing without a folder, so the temporary one serves
    // other callers.
    const fs::path folder = options.shots.empty() ? fs::temp_directory_path() / "playtest" : fs::path(options.shots);
    fs::create_directories(folder);
    const std::string path = folder / (name + '-' + label + ".png");
    session.platform.saveScreenshot(path, 2);
    return path;
}

void RoutePlayer::afterFrame() {
    watcher.observe();
    // The time counts from the latest step to begin, so a `repeat` may last longer than a minute
    // if the steps in its body do not.
    if (session.frame() - stepBeganAt > LongestStep) {
        throw std::runtime_error("not done after a minute" + (awaited ? awaited->readings() : ""));
    }
    // A route proves a level without help, so it declines the free helper.
    if (Utils.RandomHelperOn) session.platform.pressBack();
    if (!options.shots.empty() && session.frame() % FramesBetweenShots == 0) {
        // Pads the number to six digits, so 240 becomes "000240" and the pictures sort in order of
        // play. The `min` keeps the unsigned subtraction from wrapping for longer numbers.
        const std::string number = std::to_string(session.frame());
        saveShot(std::string(6 - std::min<std::size_t>(6, number.size()), '0') + number);
    }
}

void RoutePlayer::perform(const std::vector<Step>& steps) {
    for (const Step& step : steps) perform(step);
}

void RoutePlayer::perform(const Step& step) {
    using Self = RoutePlayer;
    // `include`, `if` and `repeat` are left out because they need the step's body, and go to
    // `branch` instead.
    static const std::map<std::string, void (Self::*)(StepWords&)> Verbs{
        {"save", &Self::save},   {"seed", &Self::seed},   {"allow", &Self::allow}, {"level", &Self::level},
        {"boot", &Self::boot},   {"map", &Self::map},     {"walk", &Self::walk},   {"run", &Self::run},
        {"swim", &Self::swim},   {"climb", &Self::climb}, {"jump", &Self::jump},   {"hold", &Self::hold},
        {"wait", &Self::wait},   {"stop", &Self::stop},   {"talk", &Self::talk},   {"choose", &Self::choose},
        {"click", &Self::click}, {"tap", &Self::tap},     {"back", &Self::back},   {"expect", &Self::expect},
        {"shot", &Self::shot}, {"mark", &Self::mark}};
    // Set before any word is read, so that a failure names this step and does not quote the
    // condition of an earlier one.
    current = &step;
    awaited = nullptr;
    stepBeganAt = session.frame();

    StepWords words(step.line.words);
    const auto verb = Verbs.find(step.line.words[0]);
    if (verb == Verbs.end()) return branch(step, words);
    // Drops the verb, which the lookup above only looked at. `branch` takes its own verb.
    words.word();
    (this->*verb->second)(words);
    // Only the verb's method knows how many words it takes, so this comes after it: "back 3"
    // presses back and then fails.
    if (!words.isEmpty()) throw std::runtime_error("did not expect \"" + words.word() + '"');

    const std::string changes = watcher.takeChanges(options.trace ? ChangesInTrace : 0);
    // A step that ran no frame gets no line in the trace.
    if (options.trace && session.frame() > stepBeganAt) {
        log << joined(step.line.words) << " | " << changes << "| " << watcher.situation() << '\n';
    }
}

void RoutePlayer::branch(const Step& step, StepWords& words) {
    if (words.take("include")) return perform(step.body);
    // The condition is tested once, before the chosen branch begins. Without an `else`,
    // `otherwise` is empty and nothing is played.
    if (words.take("if")) return perform(readCondition(words)->holds() ? step.body : step.otherwise);
    if (!words.take("repeat")) throw std::runtime_error("there is no such step");

    // Kept in a variable of its own, since the steps of the body overwrite `awaited`.
    const auto condition = words.take("until") ? readCondition(words) : nullptr;
    const int times = condition ? MostRepeats : words.count(MostRepeats);
    // The condition is tested before each round, so the body is not played at all if it already
    // holds.
    for (int round = 0; round < times && !(condition && condition->holds()); ++round) perform(step.body);
    // The body has moved `current` on, and the failure below belongs to the `repeat`.
    current = &step;
    if (condition && !condition->holds()) throw std::runtime_error("never came true" + condition->readings());
}

std::shared_ptr<Condition> RoutePlayer::readCondition(StepWords& words) {
    // Takes all the remaining words, so a condition ends its line. `awaited` shares it, which lets
    // a failure or a timeout show its readings.
    return awaited = std::make_shared<Condition>(words.rest(), session, watcher.visit);
}

Moves::Goal RoutePlayer::readGoal(StepWords& words) {
    if (words.take("until")) return [condition = readCondition(words)] { return condition->holds(); };
    // The end is fixed when the goal is read: "wait 30" at frame 100 is done at frame 130.
    return [this, end = session.frame() + words.count(LongestStep)] { return session.frame() >= end; };
}

std::pair<Direction, Moves::Goal> RoutePlayer::readCourse(StepWords& words) {
    const auto given = words.takeSide();
    // Without "to", a side must be given. The braces matter here and in the other verbs that read
    // two values: they fix the order of reading from left to right.
    if (!words.take("to")) return {given ? *given : words.side(), readGoal(words)};
    const double x = words.number();
    const Direction side = given.value_or(moves.sideOf(x));
    return {side, [this, x, side] {
                if (session.hero().isIn(HeroState::HeadPound)) throw std::runtime_error("the cat ran into a wall");
                // Passing x counts as reaching it, as the cat may step over the exact value. Going
                // right to 300, an xPos of 304 gives 4; going left, 296 gives -4 times -1, also 4.
                return (session.hero().xPos - x) * sign(side) >= 0;
            }};
}

// In an included route, the game that is already running has its own save.
void RoutePlayer::save(StepWords& words) {
    GameSlot unused;
    // In a running game the words are still read and checked, but the edits land in a slot that is
    // thrown away.
    editSave(words, session.hasStarted() ? unused : Utils.Slot);
}

void RoutePlayer::seed(StepWords& words) {
    session.platform.device.seed(words.count(std::numeric_limits<int>::max()));
}

void RoutePlayer::allow(StepWords& words) {
    if (words.take("death")) {
        watcher.allowsDeath = true;
    } else {
        words.expect("gold");
        watcher.allowsGold = true;
    }
}

void RoutePlayer::level(StepWords& words) {
    const int number = levelNumberOf(words.word());
    // A running game is not moved to the level: the loop below waits until play arrives there.
    // That loop has no limit of its own and relies on the one in `afterFrame`.
    if (!session.hasStarted()) session.enterLevel(number);
    hands.hold(std::nullopt);
    while (!session.hasLevelBegun() || Utils.CurrentLevel != number || Utils.RandomHelperOn) hands.wait();
    // The walk-in hands over the controls a frame after the clock has started.
    hands.wait();
}

void RoutePlayer::boot(StepWords&) {
    hands.hold(std::nullopt);
    session.boot();
}

void RoutePlayer::map(StepWords&) {
    if (!session.hasStarted()) session.enterMap();
    moves.awaitMap();
}

void RoutePlayer::walk(StepWords& words) {
    const auto [side, goal] = readCourse(words);
    moves.walk(side, goal);
}

void RoutePlayer::run(StepWords& words) {
    const auto [side, goal] = readCourse(words);
    moves.run(side, goal);
}

void RoutePlayer::swim(StepWords& words) {
    if (words.take("to")) return moves.swimTo({words.number(), words.number()});
    if (words.take("past")) return moves.swimPast({words.number(), words.number()});
    const auto [side, goal] = readCourse(words);
    moves.swim(side, goal);
}

void RoutePlayer::climb(StepWords& words) {
    const Direction side = words.side();
    if (!words.take("to")) return moves.climb(side, readGoal(words));
    const double y = words.number();
    // "climb left to 120 right" passes right as the last side. Without a second side, the first is
    // used again.
    moves.climbOut(side, y, words.takeSide().value_or(side));
}

void RoutePlayer::jump(StepWords&) {
    moves.wallJump();
}

void RoutePlayer::hold(StepWords& words) {
    hands.hold(words.side());
    // The goal is tested before each frame, so one that already holds costs no frame.
    for (const auto isDone = readGoal(words); !isDone();) hands.wait();
}

void RoutePlayer::wait(StepWords& words) {
    hands.hold(std::nullopt);
    for (const auto isDone = readGoal(words); !isDone();) hands.wait();
}

void RoutePlayer::stop(StepWords& words) {
    words.take("at") ? moves.standAt(words.number()) : moves.stop();
}

void RoutePlayer::talk(StepWords&) {
    moves.talk();
}

void RoutePlayer::choose(StepWords& words) {
    moves.choose(words.cat());
}

void RoutePlayer::click(StepWords& words) {
    // The words of a label were split at its spaces, so they are joined again into one text.
    words.take("level") ? moves.pick(words.count(LevelCount)) : moves.click(joined(words.rest()));
}

void RoutePlayer::tap(StepWords& words) {
    // A route gives the point before scaling. With no words at all, the tap goes to the screen as
    // a whole.
    words.isEmpty() ? hands.tapScreen() : hands.tap(Point{words.number(), words.number()} * Utils.GFX_SCALE);
    hands.wait();
}

void RoutePlayer::back(StepWords&) {
    hands.pressBack();
    hands.wait();
}

void RoutePlayer::expect(StepWords& words) {
    // Counted before the test, as `play` refuses a route that reaches its end without any.
    ++expectations;
    if (!readCondition(words)->holds()) throw std::runtime_error("it is not so" + awaited->readings());
}

void RoutePlayer::mark(StepWords&) {
    session.mark = Footprint::of(session);
}

void RoutePlayer::shot(StepWords& words) {
    // Read even when no picture is saved, or `perform` would refuse the label as a word left over.
    const std::string& label = words.word();
    if (!options.shots.empty()) saveShot(label);
}

}  // namespace playtest
