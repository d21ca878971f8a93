#include "levels/backgrounds/world_backdrops.hpp"

namespace {

using Weather = WorldBackdrop::Weather;
using Loose = WorldBackdrop::Loose;

constexpr CloudRow SeaClouds[] = {{"sea_cloud_1"_background, 128, 0.5, -4}, {"sea_cloud_2"_background, 96, 0.375, 32}};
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

// The second mine (23) climbs out to the canyon's rim and the foreman's (24) opens on a yard: both under the canyon's
// own sky, with their galleries walled all round.
constexpr Place Mine{22, 22, {.sky = 0x694639, .weather = Weather::Rockfall}};
constexpr Place IceCaves{30, 32, {.sky = 0x2970CC, .weather = Weather::Snow}};
constexpr Place CastleTown{37, 37, withLowHorizon(LavaBackground)};
constexpr Place Volcano{39, 39, {.sky = LavaBackground.sky, .skyPulses = true, .weather = Weather::Embers}};
/// The crater's rim is open to the sky: ash clouds drift under the ceiling of ash, lit rose by the fire below.
constexpr Place Crater{
    40, 40, {.sky = 0xA8788E, .clouds = AshClouds, .cloudBase = "lava_cloud_2"_background, .weather = Weather::Embers}};
constexpr Place Temple{46, 48, {.sky = 0x283D31}};

}  // namespace

WorldBackdrop worldBackdropOf(int chapter, int level) {
    for (const Place& place : {Mine, IceCaves, CastleTown, Volcano, Crater, Temple}) {
        if (level >= place.firstLevel && level <= place.lastLevel) return place.backdrop;
    }
    return ByChapter[chapter - 1];
}
