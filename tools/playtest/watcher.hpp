#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/geometry.hpp"
#include "base/handle.hpp"
#include "game_utils/state_machine.hpp"

class Container;
class Level;

namespace playtest {

class Session;

/// What has happened in the latest visit of a level. It stays as it is when the level has been left.
struct Visit {
    bool won = false;
    bool tookSecretExit = false;
    bool left = false;
    bool died = false;
    int items = 0;
    int coins = 0;
    int hits = 0;
    /// The arrows that a directions balloon has shown, in order: 'u' for up, 'd' for down.
    std::string arrows;
    /// The mud game as the player reads it: the number in the islander's balloon (0 until it is plainly in sight),
    /// and the coins of each stack from left to right, counted while the whole stack is in the view.
    int balloon = 0;
    std::array<int, 4> stacks{};
    /// The snowman faces that have risen out of the pot, in order, by their pictures.
    std::vector<const void*> faces;
    /// The cat's centre in every frame.
    std::vector<Point> path;
};

/// Looks on after every frame: keeps the record of the visit, and throws at what no route may do.
class Watcher {
public:
    explicit Watcher(const Session& session) : session(session) {}

    void observe();

    /// Where the cat is and what it is doing, or else which screen is shown.
    std::string situation() const;
    /// The cat's changes of state since the last call, the latest `most` of them.
    std::string takeChanges(std::size_t most);

    Visit visit;
    bool allowsDeath = false;
    bool allowsGold = false;

private:
    void record(const Level& level);
    void judge(const Level& level) const;
    void readArrows();
    void readMudGame(const Level& level);
    void readPot(const Level& level);

    const Session& session;
    /// Expires with its level, so that a second visit is told from the first.
    Handle<Container> visitedLayers;
    State state;
    std::vector<std::string> changes;
    /// An arrow counts once, when its balloon has faded fully in.
    bool arrowInSight = false;
    /// A face counts once, when it has risen fully out of the pot.
    bool faceUp = false;
};

}  // namespace playtest
