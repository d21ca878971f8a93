#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game.hpp"
#include "platform/headless/headless_platform.hpp"
#include "playtest/footprint.hpp"
#include "playtest/options.hpp"
#include "services.hpp"

class Hero;
class Level;
class WorldMap;

namespace playtest {

class FreshAssets;

/// The real game on the headless platform. Its save lasts for as long as the session does.
class Session {
public:
    Session(FreshAssets& assets, const Options& options);

    /// Starts the program, or starts it again with what it has saved.
    void boot();
    /// Goes straight into a level, with the save as `Utils.Slot` has it.
    void enterLevel(int number);
    /// Goes straight to the world map, likewise.
    void enterMap();
    bool hasStarted() const { return running != nullptr; }

    void step();
    int frame() const { return frames; }
    std::function<void()> afterFrame;

    Game& game() const { return *running; }
    /// Null on any other screen.
    Level* level() const;
    WorldMap* worldMap() const;
    /// These throw `std::runtime_error` on any other screen.
    Level& currentLevel() const;
    Hero& hero() const;
    /// Whether the cat has walked in and the level's clock runs.
    bool hasLevelBegun() const;

    HeadlessPlatform platform;
    /// What the game held at the route's last "mark".
    Footprint mark;

private:
    void refreshLayouts();

    FreshAssets& assets;
    std::optional<Services> services;
    std::unique_ptr<Game> running;
    int frames = 0;
};

/// Reads "12", "Map2_4" or "TestMap". Throws `std::runtime_error` for anything else.
int levelNumberOf(const std::string& word);

}  // namespace playtest
