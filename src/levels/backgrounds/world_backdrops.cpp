/*
 * Holds the look of each world as constant tables and picks one for a level. Runs of special
 * levels are tried first, and the chapter's own backdrop is the fallback. A backdrop holds just a
 * span of its cloud rows, so they are named arrays that last for the whole program and keep every
 * copy valid.
 */
#include "levels/backgrounds/world_backdrops.hpp"

namespace {

using Weather = WorldBackdrop::Weather;
using Loose = WorldBackdrop::Loose;

constexpr CloudRow SeaClouds[] = {{"sea_cloud_1"_background, 128, 0.5, -4}, {"sea_cloud_2"_background, 96, 0.375, 32, 30}};
constexpr CloudRow CanyonClouds[] = {{"mountain_cloud_1"_background, 256, 0.25}};
constexpr CloudRow AshClouds[] = {{"lava_cloud_1"_background, 256, 0.25}};

constexpr WorldBackdrop WoodsBackground{.sky = 0x97D5ED, .weather = Weather::Leaves, .loose = Loose::Leaves};
constexpr WorldBackdrop SeasideBackground{.sky = 0x97D5ED, .clouds = SeaClouds, .loose = Loose::Bubbles};
constexpr WorldBackdrop CanyonBackground{.sky = 0xC4EABE,
                                         .clouds = CanyonClouds,
                                         .cloudBase = "mountain_cloud_2"_background,
                                         .weather = Weather::Rockfall,
                                         .loose = Loose::Rocks};
constexpr WorldBackdrop SnowBackground{.sky = 0xC2C3C7, .weather = Weather::Snow};
constexpr WorldBackdrop LavaBackground{
    .sky = 0x867A9E, .clouds = AshClouds, .cloudBase = "lava_cloud_2"_background, .weather = Weather::Embers};
constexpr WorldBackdrop JungleBackground{.sky = 0xC4EABE, .weather = Weather::Leaves, .loose = Loose::Leaves};

constexpr WorldBackdrop ByChapter[] = {WoodsBackground, SeasideBackground, CanyonBackground,
                                       SnowBackground,  LavaBackground,    JungleBackground};

// Works on its own copy, so LavaBackground keeps its horizon and level 37 differs from it in the
// drop alone.
constexpr WorldBackdrop withLowHorizon(WorldBackdrop backdrop) {
    backdrop.horizonDrop = 32;
    return backdrop;
}

/// A run of levels that looks unlike the rest of its world.
struct Place {
    int firstLevel;
    int lastLevel;
    WorldBackdrop backdrop;
};

// Fields left out take the defaults of WorldBackdrop, not the values of the level's chapter: the
// mine has no clouds and nothing to shake loose.
constexpr Place Mine{22, 24, {.sky = 0x694639, .weather = Weather::Rockfall}};
constexpr Place IceCaves{30, 32, {.sky = 0x2970CC, .weather = Weather::Snow}};
constexpr Place CastleTown{37, 37, withLowHorizon(LavaBackground)};
constexpr Place Volcano{39, 40, {.sky = LavaBackground.sky, .skyPulses = true, .weather = Weather::Embers}};
constexpr Place Temple{46, 48, {.sky = 0x454545}};

}  // namespace

WorldBackdrop worldBackdropOf(int chapter, int level) {
    for (const Place& place : {Mine, IceCaves, CastleTown, Volcano, Temple}) {
        if (level >= place.firstLevel && level <= place.lastLevel) return place.backdrop;
    }
    // Chapters count from 1, so 1 to 6 are valid here. Level 38 lies between two places and gets
    // its chapter's backdrop.
    return ByChapter[chapter - 1];
}
