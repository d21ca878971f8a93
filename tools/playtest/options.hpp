#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/geometry.hpp"
#include "game_utils/game_slot.hpp"
#include "platform/screen_size.hpp"

namespace playtest {

/// What the command line asks for.
struct Options {
    /// The words that are no option.
    std::vector<std::string> operands;

    int seed = 1;
    /// Each input arrives up to this many frames late.
    int late = 0;
    bool touch = false;
    ScreenSize screen = DesktopScreen;
    std::string language = "en";

    std::string shots;
    bool trace = false;
    /// Play under each of the conditions that the tests use.
    bool all = false;

    std::string route;
    std::optional<Rect> crop;
    int zoom = 1;
    bool areas = false;
    bool plain = false;
    int revealed = LevelCount;

    /// `WorldMapLevel` stands for the world map, where a command takes it.
    int level = 1;
    /// The monkey plays the whole program rather than one level.
    bool whole = false;
    int frames = 20'000;
};

inline constexpr int WorldMapLevel = 0;

/// Throws `std::runtime_error` for an option that it does not understand.
Options parseOptions(const std::vector<std::string>& arguments);

}  // namespace playtest
