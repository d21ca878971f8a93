/*
 * Decides whether a condition written as words holds in the running game. The words are split at
 * "and" and "or", and each test goes to a flag, a state or a comparison, which look their words up
 * in tables of small functions or search the level's things. States and measured values are noted
 * on the way, for the readings that explain a failure. Speeds come from comparing sightings
 * between calls, so one object has to be kept and asked again over several frames before it knows
 * them.
 */
#include "playtest/condition.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "assetc/common/words.hpp"
#include "entities/hero.hpp"
#include "game_utils/level_items.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "playtest/footprint.hpp"
#include "playtest/moves.hpp"
#include "playtest/session.hpp"
#include "playtest/watcher.hpp"
#include "utils.hpp"

namespace playtest {

namespace {

// Every comparison with it is false, so a test of something absent fails. A "not" in front turns
// that round: "not x > 480" holds while there is no level.
constexpr double Nothing = std::numeric_limits<double>::quiet_NaN();

template <class Reader>
using Table = std::map<std::string, Reader, std::less<>>;

using namespace HeroState;
using LevelItems::ItemId;

// These read the cat and its level, so they may be called only while a level is there. "air" goes
// by the cat's state, whereas "updraft" reads the IS_IN_AIR field.
const Table<bool (*)(const Hero&)> CatFlags{
    {"ground", isOnGround},
    {"wall", isOnWall},
    {"air", [](const Hero& cat) { return cat.isIn(Jumping, FallingRunning, Falling, Hopping, WallJumping); }},
    {"water", [](const Hero& cat) { return cat.IS_IN_WATER; }},
    {"mud", [](const Hero& cat) { return cat.IS_IN_MUD; }},
    {"updraft", [](const Hero& cat) { return cat.IS_IN_AIR; }},
    {"riding", [](const Hero& cat) { return cat.IS_ON_PLATFORM; }},
    {"gold", [](const Hero& cat) { return cat.isGold(); }},
    {"cutscene", [](const Hero& cat) { return cat.level.isInCutscene(); }},
    {"playing", [](const Hero& cat) { return cat.level.isPlaying() && !cat.level.isInputBlocked(); }},
};

// These need no level, so they can still be asked after the cat has left it.
const Table<bool (*)(const Visit&)> VisitFlags{
    {"won", [](const Visit& visit) { return visit.won; }},
    {"secret", [](const Visit& visit) { return visit.tookSecretExit; }},
    {"exited", [](const Visit& visit) { return visit.left; }},
    {"dead", [](const Visit& visit) { return visit.died; }},
    {"item0", [](const Visit& visit) { return (visit.items & itemBit(0)) != 0; }},
    {"item1", [](const Visit& visit) { return (visit.items & itemBit(1)) != 0; }},
    {"item2", [](const Visit& visit) { return (visit.items & itemBit(2)) != 0; }},
    {"panel", [](const Visit&) { return Utils.isPanelOn(); }},
};

const Table<double (*)(const Hero&)> CatValues{
    {"x", [](const Hero& cat) { return cat.xPos; }},
    {"y", [](const Hero& cat) { return cat.yPos; }},
    {"vx", [](const Hero& cat) { return cat.xVel; }},
    {"vy", [](const Hero& cat) { return cat.yVel; }},
    {"camera.x", [](const Hero& cat) { return cat.level.camera->x; }},
    {"camera.y", [](const Hero& cat) { return cat.level.camera->y; }},
    // The view's middle and bottom line, which stay where a frame puts them on a view of any height.
    {"camera.middle", [](const Hero& cat) { return cat.level.camera->y + cat.level.camera->HALF_HEIGHT; }},
    {"camera.bottom", [](const Hero& cat) { return cat.level.camera->y + cat.level.camera->HEIGHT; }},
};

// "coins" is counted by the visit, while "purse" is what the slot's inventory holds. "cats" starts
// from 1, so two of the CatItems make 3.
const Table<int (*)(const Visit&)> Counts{
    {"coins", [](const Visit& visit) { return visit.coins; }},
    {"hits", [](const Visit& visit) { return visit.hits; }},
    {"bells", [](const Visit&) { return Utils.Slot.playerInventory[ItemId::ITEM_BELL]; }},
    {"keys", [](const Visit&) { return Utils.Slot.playerInventory[ItemId::ITEM_KEY]; }},
    {"purse", [](const Visit&) { return Utils.Slot.playerInventory[ItemId::ITEM_COIN]; }},
    {"cats", [](const Visit&) { return 1 + static_cast<int>(std::ranges::count_if(CatItems, LevelItems::HasItem)); }},
    {"doors", [](const Visit&) { return static_cast<int>(std::ranges::count(Utils.Slot.doorUnlocked, true)); }},
    {"balloon", [](const Visit& visit) { return visit.balloon; }},
    {"stack1", [](const Visit& visit) { return visit.stacks[0]; }},
    {"stack2", [](const Visit& visit) { return visit.stacks[1]; }},
    {"stack3", [](const Visit& visit) { return visit.stacks[2]; }},
    {"stack4", [](const Visit& visit) { return visit.stacks[3]; }},
};

// "=" is exact, which suits counts better than positions that move by fractions.
const Table<bool (*)(double, double)> Comparisons{
    {"<", [](double a, double b) { return a < b; }},   {">", [](double a, double b) { return a > b; }},
    {"<=", [](double a, double b) { return a <= b; }}, {">=", [](double a, double b) { return a >= b; }},
    {"=", [](double a, double b) { return a == b; }},
};

// Lists the keys of all the tables it is given, in the maps' sorted order: a wrong comparison is
// answered with < <= = > >=.
template <class... Tables>
[[noreturn]] void refuse(const std::string& word, const Tables&... tables) {
    std::string reason = '"' + word + "\" is none of:";
    const auto list = [&](const auto& table) {
        for (const auto& row : table) reason += ' ' + row.first;
    };
    (list(tables), ...);
    throw std::runtime_error(reason);
}

}  // namespace

// The words are copied, but the session and the visit are only referred to and must outlive the
// condition. "frames" counts from this moment.
Condition::Condition(Words words, Session& session, const Visit& visit)
    : words(words.begin(), words.end()), session(session), visit(visit), firstFrame(session.frame()) {}

bool Condition::holds() {
    // "and" binds tighter than "or". Every test is made, so that speeds are tracked and a misspelling always shows.
    bool any = false;
    // Holds the outcome of the current run of "and", while the other flag gathers the runs that an
    // "or" has closed.
    bool all = true;
    for (auto start = words.begin();;) {
        const auto end =
            std::find_if(start, words.end(), [](const auto& word) { return word == "and" || word == "or"; });
        // A leading, doubled or trailing "and" or "or" leaves an empty test, which is refused with
        // an exception.
        all &= holds(Words(start, end));
        if (end == words.end()) return any || all;
        // Closes the run and starts the next one as true. For "a and b or c" with only c true, a
        // false goes into any, all becomes true again, and c then decides.
        if (*end == "or") any |= std::exchange(all, true);
        start = end + 1;
    }
}

bool Condition::holds(Words test) {
    // Takes in just the one test after it, so "not a and b" means (not a) and b.
    if (!test.empty() && test[0] == "not") return !holds(test.subspan(1));
    if (test.size() == 1) return isSo(test[0]);
    if (test.size() != 3) throw std::runtime_error("a test is a flag, \"A < B\" with spaces, or \"THING is STATE\"");
    if (test[1] == "is") return isInState(test[0], test[2]);
    // Checked before anything is measured, so that the lookup below cannot fail.
    if (!Comparisons.contains(test[1])) refuse(test[1], Comparisons);
    return Comparisons.at(test[1])(measure(test[0]), measure(test[2]));
}

bool Condition::isSo(const std::string& flag) const {
    if (VisitFlags.contains(flag)) return VisitFlags.at(flag)(visit);
    // An unknown flag is refused before the level is looked for, so a misspelling shows even where
    // there is no level.
    if (!CatFlags.contains(flag)) refuse(flag, CatFlags, VisitFlags);
    return session.level() && CatFlags.at(flag)(session.hero());
}

// Notes the state it finds under the subject's name, then compares it with the one asked for.
bool Condition::isInState(const std::string& subject, const std::string& state) {
    // A reference into the map, so each assignment below also updates what the readings will tell.
    std::string& reading = lastReadings[subject];
    if (subject == "screen") {
        reading = kindOf(typeid(*session.game().screen<Screen>()));
        // Part of the screen's name is enough, and no screen counts while a fade is running.
        return !session.game().fade() && reading.find(state) != reading.npos;
    }
    if (subject.starts_with("arrow")) {
        const auto number = assetc::parseNumber(subject.substr(5));
        if (!number || *number < 1) throw std::runtime_error(subject + ": say which arrow, from arrow1");
        // Arrows are numbered from 1: "arrow2" looks at index 1, and is "unseen" until the visit
        // has noted two.
        const auto index = static_cast<std::size_t>(*number) - 1;
        reading = index < visit.arrows.size() ? (visit.arrows[index] == 'u' ? "up" : "down") : "unseen";
        return reading == state;
    }
    if (subject.starts_with("snowman")) {
        // "shown" when it wears a face that rose out of the pot, "unshown" when it wears another, "down" when it
        // has been bowled over.
        const auto things = thingsCalled(subject);
        // The things come nearest first, so this is the nearest one that is a prop.
        const auto prop = std::ranges::find_if(things, [](const Thing& thing) { return thing.isProp; });
        if (prop == things.end()) {
            reading = "nowhere";
        } else if (!prop->face) {
            reading = "down";
        } else {
            reading = std::ranges::find(visit.faces, prop->face) != visit.faces.end() ? "shown" : "unshown";
        }
        return reading == state;
    }
    if (subject == "cat") {
        // Without a level the cat is "nowhere", which can itself be asked for.
        reading = session.level() ? nameOf(session.hero().stateMachine.currentState()) : "nowhere";
    } else {
        const auto things = thingsCalled(subject);
        reading = things.empty() ? "nowhere" : nameOf(things.front().state);
    }
    return reading == state;
}

// Tries the meanings of a word in turn: number, frames, count, cat value, footprint, and last a
// thing's property. Names such as "camera.x" have to be found before the split at the dot, which
// would take "camera" for a thing. Plain numbers return at once and are not noted as readings.
double Condition::measure(const std::string& word) {
    if (const auto number = assetc::parseNumber(word)) return *number;
    double value = Nothing;
    if (word == "frames") {
        value = session.frame() - firstFrame;
    } else if (Counts.contains(word)) {
        value = Counts.at(word)(visit);
    } else if (CatValues.contains(word)) {
        // Without a level the value stays unknown instead of being an error.
        if (session.level()) value = CatValues.at(word)(session.hero());
    } else if (const auto footprint = readFootprint(word, session)) {
        value = *footprint;
    } else if (const auto dot = word.find('.'); dot != word.npos) {
        value = measureThing(word.substr(0, dot), word.substr(dot + 1));
    } else {
        refuse(word, CatValues, Counts);
    }
    lastReadings[word] = std::isnan(value) ? "unknown" : assetc::describe(value);
    return value;
}

double Condition::measureThing(const std::string& subject, const std::string& property) {
    const auto things = thingsCalled(subject);
    // Answered even when nothing is found, so "comet.count = 0" can test for absence; the other
    // properties are then unknown.
    if (property == "count") return static_cast<double>(things.size());

    const Point unknown{Nothing, Nothing};
    const Point position = things.empty() ? unknown : things.front().position;
    // From the cat to the thing: a positive dx means that the thing's x is the greater. The hero
    // is asked for only if something was found, which takes a level.
    const Point offset = things.empty() ? unknown : position - session.hero().position();
    // Worked out whichever property is asked for, so asking for "x" also keeps the track that "vx"
    // needs.
    const Point velocity = things.empty() ? unknown : velocityOf(subject, things.front()).value_or(unknown);
    const Table<double> values{{"x", position.x}, {"y", position.y},  {"dx", offset.x},
                               {"dy", offset.y},  {"vx", velocity.x}, {"vy", velocity.y}};
    if (!values.contains(property)) refuse(property, values);
    return values.at(property);
}

/// The nearest first: to the cat, for "platform@640" to that x, for "comet@x+8" across to that spot beside the cat, and
/// for "comet@x=640" across to that x.
std::vector<Thing> Condition::thingsCalled(const std::string& subject) const {
    if (!session.level()) return {};
    const auto at = subject.find('@');
    const std::string kind = subject.substr(0, at);
    // Only x is replaced below. For "platform@640" the height is still the cat's and counts in the
    // distance.
    Point from = session.hero().position();
    // "@x", "@x+8" and "@x-24" are spots beside the cat, measured across alone: what is over or under them, however
    // high it is.
    const std::string spot = at == subject.npos ? "" : subject.substr(at + 1);
    // "@x=510" is that x of the level, measured across alone: what falls in that lane wherever the cat is.
    const bool across = spot.starts_with('x');
    const bool fixed = spot.starts_with("x=");
    if (!spot.empty()) {
        // Drops "x+" or "x=" but only the "x" of "x-24", so that the minus stays with the number.
        // A bare "x" leaves nothing, which is read as a shift of 0.
        const std::string_view shift =
            across ? std::string_view(spot).substr(spot.starts_with("x+") || fixed ? 2 : 1) : spot;
        const auto x = across && !fixed && shift.empty() ? 0.0 : assetc::parseNumber(shift);
        if (!x) {
            throw std::runtime_error(subject + ": an x, x and a shift such as x-24, or x=640 must follow the @");
        }
        // With the cat at 500, "@x-24" gives 476, while "@x=640" and "@640" both give 640.
        from.x = across && !fixed ? from.x + *x : *x;
    }
    std::vector<Thing> things = thingsIn(*session.level());
    std::erase_if(things, [&](const Thing& thing) { return !isCalled(thing, kind); });
    // Stable, so things equally far away keep the order in which they were listed.
    std::ranges::stable_sort(things, {}, [&](const Thing& thing) {
        return across ? std::abs(thing.position.x - from.x) : distance(thing.position, from);
    });
    return things;
}

// The average movement per frame since the subject was last asked about: from x 100 in frame 10 to
// x 106 in frame 13 is 6 / 3 = 2.
std::optional<Point> Condition::velocityOf(const std::string& subject, const Thing& thing) {
    Sighting& last = sightings[subject];
    const int frames = session.frame() - last.frame;
    // Another thing is now the nearest. Its track starts afresh without a velocity, as the step
    // between two things is no movement.
    if (last.identity != thing.identity) {
        last = {thing.identity, thing.position, session.frame()};
    } else if (frames > 0) {
        // The right side is built from the old sighting before it is replaced. Asked twice in one
        // frame, neither branch runs, so the last velocity stands and nothing is divided by 0.
        last = {thing.identity, thing.position, session.frame(), (thing.position - last.position) * (1.0 / frames)};
    }
    return last.velocity;
}

// Begins with a space so that it can follow a message directly, and is empty if nothing was noted.
// Flags leave no reading.
std::string Condition::readings() const {
    std::string text;
    for (const auto& [word, reading] : lastReadings) text += (text.empty() ? " (" : ", ") + word + " is " + reading;
    return text.empty() ? text : text + ')';
}

}  // namespace playtest
