/*
 * Describes the reveals of levels 2 to 54 as constant data and looks one up by its level number.
 * An entry lists the stretches of road, the props beside them, the way the button lands and extras
 * such as a blast or a delay, and what it leaves out keeps its default. The helpers only shorten
 * the rows: the four directions go through lay, cover and door make props that vanish, and the
 * Landing constants hold the cases that recur. revealOf returns a reference into the table, which
 * lasts for the whole run.
 */
#include "interfaces/map/cutscenes/reveal_table.hpp"

#include <algorithm>

#include "interfaces/map/map_levels.hpp"
#include "interfaces/map/map_roads.hpp"
#include "sprites/map/map_sprites.hpp"

using namespace MapRoads;

namespace {

using Stretch = RevealDef::Stretch;
using Prop = RevealDef::Prop;
using Alphas = std::initializer_list<double>;
using enum Landing::Shadow;

// The step for pieces that carry no size of their own. Planks that are listed singly can keep to
// the same spacing by hand, as in level 31 with y 196 and 208.
constexpr int PlankLength = 12;

/// Pieces laid end to end, from the first on.
constexpr Stretch lay(int count, PieceDef first, Point direction) {
    // A step of zero would lay all the pieces on one spot, so a size of zero is replaced. A size
    // with just one part set is taken as it is.
    const Point size = first.size == Point{} ? Point{PlankLength, PlankLength} : first.size;
    // The direction has one part of 1 or -1 and one of 0, so only the length along the road is
    // left in the step. A piece of 16 by 8 steps by {16, 0} to the east and by {0, 8} to the
    // south. The whole stretch uses the first piece's length, so a shorter piece at the end needs
    // an entry of its own.
    return {first, count, {size.x * direction.x, size.y * direction.y}};
}
// Level 2 starts at x 160 with a length of 16, so its five pieces stand at 160, 176, 192, 208 and
// 224. The piece after a stretch starts at first + count * length: in level 6, three pieces from
// 352 are followed by one at 400.
constexpr Stretch east(int count, PieceDef first) {
    return lay(count, first, {1, 0});
}
// The first piece is the rightmost one, and x still names the left end of each: level 49 lays 224,
// 208 and 192.
constexpr Stretch west(int count, PieceDef first) {
    return lay(count, first, {-1, 0});
}
// y grows downwards, so going north takes away from it. Six pieces of 12 from y 207 in level 13
// stand at 207, 195, 183, 171, 159 and 147.
constexpr Stretch north(int count, PieceDef first) {
    return lay(count, first, {0, -1});
}
// Level 15 lays six pieces of 12 from y 128, the last of them at 188, and so its next piece starts
// at 200.
constexpr Stretch south(int count, PieceDef first) {
    return lay(count, first, {0, 1});
}
// Names just the piece and the pace, and leaves the count and the step at their defaults. In
// levels 32 and 33 it opens the road.
constexpr Stretch quickly(PieceDef piece) {
    return {.first = piece, .pace = RevealDef::Pace::Quick};
}
// It refers to the stretch listed before it, so it belongs after another one and not at the start
// of a road. In level 31 it is the second plank, in level 37 the flag that follows the knight.
constexpr Stretch alongWithIt(PieceDef piece) {
    return {.first = piece, .pace = RevealDef::Pace::WithPrevious};
}

// An initializer_list does not own its numbers but points to an array that lives as long as the
// list. These are constants of the whole file, so the table can refer to them, whereas a list made
// inside a helper would be gone once the helper returned. The lists that bring a prop in end at 1,
// and those that take one away end at 0.
constexpr Alphas InTwo{0.5, 1};
constexpr Alphas InThree{0.3, 0.6, 1};
constexpr Alphas Thinning{0.75, 0.25, 0};
constexpr Alphas Gone{0};

/// These stand in for a decoration that the map no longer builds once the level is earned.
constexpr Prop cover(Picture picture, double x, double y, int from) {
    // The 1 is alphaAtStart: a cover begins fully opaque and then goes through 0.75 and 0.25 to 0.
    // Props that appear leave this value out. The caller picks from for its own road, 3 in level
    // 49 and 2 in levels 50, 52 and 54.
    return {still(picture, x, y), from, Thinning, 1};
}
constexpr Prop door(double x, double y, int blownAfter) {
    // Gone has a single value, so the door disappears in one step instead of thinning out.
    // blownAfter goes with the blastAfter of the same entry, 1 in level 18 and 0 in level 34, and
    // the two should be changed together.
    return {still("map_canyon_door_1"_map, x, y), blownAfter, Gone, 1};
}

constexpr PieceDef flag(double x, double y) {
    // This returns the bare piece and not a Prop, so that it fits three places: a prop in level 5,
    // where it is also put on the top layer, a piece of the road in level 37, and one that fades
    // in after the landing in level 21.
    return still("mapCityFlagSpriteAnim_a"_map, x, y);
}

// No wave is given, so the pointer stays null and updateLanding plays the stomp. Untouched keeps
// it from changing the shadow's visibility.
constexpr Landing StompWithoutShadow{Untouched};
// Naming no corners leaves AllCorners, so a wave goes up at each of the four. Entries that need
// fewer write their own Landing: level 12 joins BottomRight and TopRight, 1 | 2 = 3, and gets
// waves on the right side alone.
constexpr Landing Water{Blinks, &WaveMapParticleSprite};
constexpr Landing WaterWithoutShadow{Untouched, &WaveMapParticleSprite};
// Flickers is of use only together with a wave, because updateLanding covers the shadow for it
// just in the update that splashes.
constexpr Landing Lagoon{Flickers, &WaveMapParticleSprite};

double betweenFourAndFive(const MapLevels& levels) {
    // The coordinates are those of the buttons' left edges, so one whole ButtonSize in the sum
    // adds half a button to each and gives the middle between their centres. Buttons at 240 and
    // 320 with a size of 42 would give 602 / 2 = 301, halfway between 261 and 341.
    return (levels.getLevelButtonCoordinates(4).x + levels.getLevelButtonCoordinates(5).x + MapLevels::ButtonSize) / 2;
}

// The parameter is unused, but it gives this the same signature as betweenFourAndFive, since both
// serve as a focus.
double besideTheOak(const MapLevels&) {
    // This is the middle of the road of level 8, whose five pieces of 16 run from 488 to 568. As a
    // fixed number it does not follow when that road is moved.
    return 528;
}

// clang-format off
constexpr RevealDef Reveals[]{
    {.level = 2, .road = {east(5, across(Dirt, 160, 107, 16))}},
    {.level = 3, .road = {south(2, down(Dirt, 251, 128, 12))}, .flowers = {1, 2}},
    {.level = 4, .road = {south(2, down(Dirt, 251, 184, 12))}, .flowers = {3}},
    {.level = 5, .road = {east(3, across(Dirt, 272, 219, 16))},
     .props = {{still("mapChestnutSpriteAnim_a"_map, 301, 191).onTopLayer(), 1, InThree},
               {flag(356, 191).onTopLayer(), 1, InThree}},
     .focus = betweenFourAndFive},
    {.level = 6,
     .road = {east(3, across(Dirt, 352, 219, 16)), {across(Dirt, 400, 219, 11)},
              {still("map_road_tile_2"_map, 410, 218)}, {down(Dirt, 411, 202, 17)}},
     .landing = StompWithoutShadow, .opensWithLanding = "MapTreeDoorDecoration", .settlesWithLanding = true},
    {.level = 7, .road = {north(2, plank(408, 140))}, .landing = StompWithoutShadow, .settlesWithLanding = true},
    {.level = 8, .road = {east(5, across(Dirt, 488, 107, 16))},
     .props = {{still("mapLeafEnemy1"_map, 552, 128).about(8, 0), 3, InThree},
               {still("mapLeafEnemy1"_map, 616, 82).about(8, 0).mirrored(), 3, InThree}},
     .focus = besideTheOak},

    {.level = 9, .road = {{down(Dirt, 579, 128, 12)}, {down(Dirt, 579, 140, 18)}},
     .props = {{still("mapPandaSpriteAnim_a"_map, 611, 132), 1, InTwo}}, .landing = StompWithoutShadow},
    {.level = 10, .road = {{down(Beach, 579, 184, 12)}, {down(Beach, 579, 196, 18)}},
     .props = {{still("map_shell_1"_map, 551, 202), 1, InTwo}, {still("map_shell_2"_map, 603, 186), 1, InTwo},
               {still("map_shell_3"_map, 569, 250), 1, InTwo}}},
    {.level = 11, .road = {east(2, across(Beach, 600, 219, 16))},
     .props = {{still("mapMonkeySpriteAnim_a"_map, 667, 184), 1, InTwo}}},
    {.level = 12, .road = {east(2, across(Beach, 664, 219, 16))},
     .landing = {Blinks, &WaveMapParticleSprite, Landing::BottomRight | Landing::TopRight}},
    {.level = 13,
     .road = {{across(Shallows, 728, 219, 24)}, east(2, across(Shallows, 752, 219, 16)),
              {still("map_road_tile_7"_map, 783, 218)}, north(6, down(Shallows, 784, 207, 12)), {plank(781, 137)},
              {down(Beach, 784, 128, 9)}},
     .props = {{still("islanderBoatSpriteAnim_a"_map, 823, 180), 6, InThree}, {flag(809, 79), 6, InThree}}},
    {.level = 14,
     .road = {{across(Beach, 805, 107, 12)}, {across(Beach, 817, 107, 14)}, {across(Shallows, 832, 107, 18)},
              {across(Shallows, 850, 107, 19)}},
     .landing = Water},
    {.level = 15, .road = {south(6, down(Shallows, 880, 128, 12)), {down(Shallows, 880, 200, 8)}},
     .props = {{still("column_tile_1"_map, 901, 152), 1, InThree}, {still("column_tile_1"_map, 949, 160), 3, InThree},
               {still("column_tile_1"_map, 925, 176), 5, InThree}},
     .landing = Water},
    {.level = 16, .road = {east(3, across(Shallows, 901, 219, 16)), {across(Shallows, 949, 219, 8)}}, .landing = Water},

    {.level = 17,
     .road = {east(4, across(Shallows, 989, 219, 16)), {across(Shallows, 1053, 219, 14)},
              {still("map_road_tile_7"_map, 1066, 218)}, {down(Shallows, 1067, 207, 12)},
              {down(Shallows, 1067, 197, 10)}},
     .props = {{still("mapBellGuySpriteAnim_a"_map, 1027, 159), 3, InThree}},
     .landing = {Untouched, &WaveMapParticleSprite, Landing::BottomRight | Landing::BottomLeft}},
    {.level = 18,
     .road = {{down(Canyon, 1067, 151, 20).atBack()}, {down(Canyon, 1067, 139, 12)}, {down(Canyon, 1067, 130, 9)},
              {still("map_canyon_tile_7"_map, 1107, 107).atBack()}, {across(Dirt, 1123, 107, 13)}},
     .props = {door(1051, 130, 1), {still("mapBoulderSpriteAnim_a"_map, 1154, 140).about(8, 0).mirrored(), 3, InThree},
               {still("mapBoulderSpriteAnim_a"_map, 1184, 154).about(8, 0), 3, InThree}},
     .blastAfter = 1, .pauseAfterBlast = 21},
    {.level = 19, .road = {east(3, across(Dirt, 1168, 107, 16))},
     .props = {{still("map_canyon_skull_2"_map, 1183, 82), 1, InThree},
               {still("map_canyon_skull_2"_map, 1221, 132).mirrored(), 1, InThree}}},
    {.level = 20, .road = {south(5, down(Dirt, 1227, 128, 12)), {down(Dirt, 1227, 188, 8)}, {plank(1224, 196)}},
     .props = {{still("map_canyon_skull_2"_map, 1242, 160), 3, InThree}}, .landing = WaterWithoutShadow},
    {.level = 21, .road = {{plank(1248, 216).transposed()}, {across(Dirt, 1260, 219, 20)}},
     .fadesInAfterLanding = {still("door_2"_map, 1288, 188), still("mapMinerSpriteAnim_a"_map, 1288, 156),
                             flag(1316, 191)}},
    {.level = 22, .road = {{across(Dirt, 1328, 163, 16)}, east(2, across(Canyon, 1345, 163, 16))},
     .props = {{still("map_canyon_skull_4"_map, 1370, 189).mirrored(), 1, InThree}}},
    {.level = 23, .road = {east(2, across(Canyon, 1409, 163, 16))},
     .props = {{still("map_canyon_skull_4"_map, 1497, 156).mirrored(), 1, InTwo},
               {still("map_canyon_skull_4"_map, 1416, 131), 1, InTwo}}},
    {.level = 24, .road = {south(2, down(Canyon, 1452, 184, 12))}},

    {.level = 25,
     .road = {east(2, across(Canyon, 1473, 219, 13)), {plank(1511, 216).turned()}, {across(Snow, 1511, 219, 13)},
              {across(Snow, 1524, 219, 14)}, {across(Snow, 1538, 219, 16)}},
     .props = {{still("mapPandaSpriteAnim_a"_map, 1513, 187), 1, InThree}}},
    {.level = 26, .road = {north(2, down(Snow, 1565, 196, 12))},
     .props = {{still("mapSnowmanSpriteAnim_a"_map, 1594, 200), 1, InTwo},
               {still("mapSnowmanSpriteAnim_b"_map, 1610, 177), 1, InTwo}}},
    {.level = 27, .road = {east(3, across(Snow, 1586, 163, 16))}},
    {.level = 28, .road = {east(3, across(Snow, 1666, 163, 16))}},
    {.level = 29, .road = {{down(Snow, 1725, 140, 12)}, {plank(1722, 134)}, {down(Ice, 1725, 128, 12).atBack()}},
     .props = {{still("mapFarmerSpriteAnim_a"_map, 1771, 148), 1, InTwo}, {flag(1750, 79), 1, InTwo}}},
    {.level = 30, .road = {east(4, across(Ice, 1746, 107, 16))}},
    {.level = 31,
     .road = {south(5, down(Ice, 1821, 128, 12)), {down(Ice, 1821, 188, 8)}, {plank(1818, 196)},
              alongWithIt(plank(1818, 208))},
     .landing = WaterWithoutShadow},
    {.level = 32,
     .road = {quickly(plank(1854, 216).turned()), east(3, across(Ice, 1854, 219, 16)), {across(Ice, 1902, 219, 12)}},
     .props = {{still("mapIceLizardSpriteAnim_a"_map, 1862, 199), 1, {0.3, 1}},
               {still("mapIceLizardSpriteAnim_b"_map, 1906, 231).mirrored(), 3, InTwo}}},

    {.level = 33,
     .road = {quickly(plank(1958, 216).turned()), east(2, plank(1970, 216).turned()), {plank(1988, 216).turned()},
              east(2, across(Ash, 1988, 219, 16)), {across(Ash, 2020, 219, 17)},
              {still("map_road_tile_9"_map, 2036, 218)}, {down(Ash, 2037, 211, 8)}},
     .props = {{still("mapBellGuySpriteAnim_a"_map, 2072, 179), 7, InThree}}},
    {.level = 34,
     .road = {{down(Cinders, 2037, 168, 18).atBack()}, {down(Cinders, 2037, 156, 12)},
              {still("map_lava_tile_9"_map, 2077, 133).atBack()}, {across(Ash, 2090, 133, 16)}},
     .props = {door(2021, 156, 0)}, .blastAfter = 0},
    {.level = 35,
     .road = {{across(Ash, 2138, 133, 18)}, east(2, plank(2168, 130).turned()), {plank(2186, 130).turned()}},
     .props = {{still("column_tile_2"_map, 2140, 66), 1, InTwo}, {still("column_tile_2"_map, 2171, 162), 2, InTwo},
               {still("column_tile_2"_map, 2220, 85), 3, InTwo}},
     .landing = {Blinks, &LavaWaveMapParticleSprite}},
    {.level = 36,
     .road = {east(2, plank(2230, 130).turned()), {plank(2248, 130).turned()}, {across(Ash, 2248, 133, 16)},
              {across(Ash, 2264, 133, 10)}}},
    {.level = 37,
     .road = {{still("map_lava_tile_15"_map, 2285, 154)}, {still("mapKnightSpriteAnim_a"_map, 2220, 209)},
              alongWithIt(flag(2310, 157))},
     .landing = StompWithoutShadow},
    {.level = 38, .road = {east(2, across(Ash, 2322, 209, 12))}, .delay = 120},
    {.level = 39, .road = {east(3, across(Ash, 2378, 209, 16)), {across(Ash, 2426, 209, 8)}},
     .props = {{still("mapFireLizardSpriteAnim_a"_map, 2402, 189).mirrored(), 1, InThree},
               {still("mapFireLizardSpriteAnim_b"_map, 2410, 220), 2, InThree}}},
    {.level = 40, .road = {north(5, plank(2442, 196).atBack())}, .landing = StompWithoutShadow},

    {.level = 41,
     .road = {east(2, across(Ash, 2498, 133, 16)), {across(Ash, 2530, 133, 21)}, {plank(2563, 130).turned()},
              {plank(2569, 130).turned()}, east(4, across(Meadow, 2569, 133, 16))},
     .props = {{still("mapPandaSpriteAnim_a"_map, 2578, 109), 4, InThree}}},
    {.level = 42, .road = {east(3, across(Meadow, 2665, 133, 16))},
     .props = {{still("mapDandelionSpriteAnim_b"_map, 2688, 106), 1, InTwo},
               {still("mapDandelionSpriteAnim_a"_map, 2755, 106), 2, InTwo}}},
    {.level = 43, .road = {{down(Meadow, 2724, 154, 12)}, {down(Meadow, 2724, 166, 10)}, south(3, plank(2721, 176))},
     .props = {{figure(MapWaspSprite, 2696, 160), 1, InThree},
               {figure(MapWaspSprite, 2765, 170).mirrored(), 2, InThree}},
     .landing = Lagoon},
    {.level = 44, .road = {east(2, across(Shallows, 2745, 209, 19))}, .landing = Lagoon},
    {.level = 45,
     .road = {{down(Shallows, 2794, 185, 19).atBack()}, {down(Shallows, 2794, 173, 12)},
              {still("map_road_tile_11"_map, 2794, 163)}, {across(Shallows, 2804, 163, 21)},
              {plank(2837, 160).turned()}, {across(Meadow, 2837, 163, 11)}},
     .props = {{still("mapTribeSpriteAnim_a"_map, 2855, 127), 2, InThree}, {flag(2884, 135), 2, InThree}}},
    {.level = 46,
     .road = {south(3, down(Meadow, 2859, 184, 13)), {down(Meadow, 2859, 223, 14)},
              {still("map_jungle_tile_19"_map, 2859, 236)}, {across(Meadow, 2869, 237, 13)},
              {across(Meadow, 2882, 237, 14)}, east(4, across(Jungle, 2896, 237, 16))},
     .landing = StompWithoutShadow},
    {.level = 47, .road = {{plank(2968, 220).atBack()}, north(2, plank(2968, 214))}, .landing = StompWithoutShadow},
    {.level = 48, .road = {{plank(2968, 164).atBack()}, north(3, plank(2968, 158))}, .landing = StompWithoutShadow},

    {.level = 49,
     .road = {west(3, across(Dirt, 224, 219, 16)), {across(Dirt, 175, 178, 16)}, {across(Dirt, 160, 178, 15)}},
     .props = {cover("mapSecretArea1"_map, 114, 145, 3)}, .landing = StompWithoutShadow},
    {.level = 50, .road = {east(3, across(Shallows, 901, 107, 16)), {across(Shallows, 949, 107, 8)}},
     .props = {cover("map_rock_tile_8"_map, 948, 97, 2)}, .landing = WaterWithoutShadow},
    {.level = 51, .road = {{plank(1216, 216).turned()}, west(2, across(Mesa, 1186, 219, 18))},
     .props = {{.piece = still("map_cactus_tile_4"_map, 1138, 214), .from = 1, .alphaAtStart = 1, .fadesAgainst = true}},
     .landing = StompWithoutShadow},
    {.level = 52,
     .road = {east(2, across(Ice, 1842, 107, 16)), {across(Ice, 1874, 107, 11)}, {plank(1897, 104).turned()},
              {across(Snow, 1897, 107, 17)}},
     .props = {cover("mapSecretArea2"_map, 1900, 60, 2)}, .landing = StompWithoutShadow},
    {.level = 53, .road = {{down(Ash, 2117, 154, 18)}, south(3, plank(2114, 172)), {plank(2114, 202)}},
     .landing = {Untouched, &LavaWaveMapParticleSprite}},
    {.level = 54,
     .road = {{plank(2720, 206).turned().atBack()}, {plank(2708, 206).turned()}, {across(Meadow, 2681, 209, 15)},
              {across(Meadow, 2665, 209, 16)}},
     .props = {cover("mapSecretArea6"_map, 2619, 168, 2)}, .landing = StompWithoutShadow, .delay = 100},
};
// clang-format on

}  // namespace

// The level must be one from the table, 2 to 54, because the result of the search is dereferenced
// directly. Level 1 has no entry, and pendingReveal gives it a Level1MapCutscene before it would
// get here. The search does not depend on the order of the entries, but of two entries for the
// same level it would find only the first.
const RevealDef& revealOf(int level) {
    return *std::ranges::find(Reveals, level, &RevealDef::level);
}
