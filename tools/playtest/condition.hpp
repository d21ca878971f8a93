#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "playtest/things.hpp"

namespace playtest {

class Session;
struct Visit;

/// Something that a player could see to be so, such as "x > 480 and ground". docs/routes.md lists the words.
/// A word that it does not know makes it throw `std::runtime_error`.
class Condition {
public:
    using Words = std::span<const std::string>;

    Condition(Words words, Session& session, const Visit& visit);

    bool holds();
    /// What its readings were when it was last asked, to tell why it did not hold.
    std::string readings() const;

private:
    struct Sighting {
        const void* identity = nullptr;
        Point position;
        int frame = 0;
        std::optional<Point> velocity;
    };

    bool holds(Words test);
    bool isSo(const std::string& flag) const;
    bool isInState(const std::string& subject, const std::string& state);
    /// Not a number where there is nothing to measure, so that no comparison holds.
    double measure(const std::string& word);
    double measureThing(const std::string& subject, const std::string& property);
    std::vector<Thing> thingsCalled(const std::string& subject) const;
    std::optional<Point> velocityOf(const std::string& subject, const Thing& thing);

    const std::vector<std::string> words;
    Session& session;
    const Visit& visit;
    const int firstFrame;
    std::map<std::string, Sighting> sightings;
    std::map<std::string, std::string> lastReadings;
};

}  // namespace playtest
