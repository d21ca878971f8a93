/*
 * Holds the map's decorations in one compile-time table and gives two ways to read it: whole, as a
 * span, or by symbol, as a pointer to a single row. A row joins two strings, a rule and a list of
 * pieces. The helpers before the table shorten what its rows repeat: rules, balloons, flags, and
 * habits with their numbers built in. Both readers give views into the same static array, so
 * callers own nothing. Numbers in the names are not levels: MapRoad5Decoration belongs to level 6
 * and MapRoad6Decoration to level 8, so go by the number in the rule.
 */
#include "interfaces/map/decorations/decoration_table.hpp"

#include <algorithm>

#include "base/numbers.hpp"
#include "interfaces/map/decorations/habits.hpp"
#include "interfaces/map/map_roads.hpp"
#include "sprites/map/map_sprites.hpp"

using namespace Habits;
using namespace MapRoads;

namespace {

// This kind needs no level, so it is a constant and not a function like untilEarned. The rows that
// use it give every piece a fixed position. Some of them share a picture: MapSea4Decoration is
// map_sea_tile_1 turned, and MapShore5Decoration is the sprite of MapShore3Decoration at another
// size, so a change to one picture shows in both places.
constexpr DecorationRule Always{DecorationRule::Kind::Always};
// Rows with this rule name a picture but no coordinates, and each has a single piece. The first
// string is no unique key here: MapIcicleDecoration stands in two rows, which differ in their
// second string and in their habit, glintingBig or glintingSmall. Whoever merges or renames these
// rows has to keep that difference.
constexpr DecorationRule Scattered{DecorationRule::Kind::Scattered};

// Pairs the kind with the level that ends it. Each row that uses it has a counterpart under
// onceRevealed with the same number: the canyon door has 18, and so has MapRoad16Decoration, the
// road that runs on from it. When a level changes, both rows must change together, for nothing
// here compares them. Level 53 has a road among the secret ways but no row with this rule.
constexpr DecorationRule untilEarned(int level) {
    return {DecorationRule::Kind::UntilEarned, level};
}

// Presets the balloon's kind and its habit, so a row gives only the world and the place. The world
// is not worked out from the row's level, and the two must be kept in step by hand: worlds 2 to 6
// ask in the rows of levels 9, 17, 25, 33 and 41, which is 8 * (world - 1) + 1. The y is 23 or 24
// less than that of the figure it goes with, as 108 beside the panda's 132, so a figure that moves
// needs its balloon moved too.
constexpr PieceDef bellsFor(int world, double x, double y) {
    return {.kind = PieceDef::Kind::BellsBalloon, .world = world, .position = {x, y}, .habit = askingForBells};
}

// Unlike bellsFor it sets no habit, so the balloon keeps the default one. Worlds 1 to 6 have
// theirs at levels 5, 13, 21, 29, 37 and 45, which is 8 * (world - 1) + 5. Its y is 28 less than
// that of the figure beside it: the miner stands at 156 and his balloon at 128. The two positions
// are independent numbers, so they have to be moved together.
constexpr PieceDef timeOf(int world, double x, double y) {
    return {.kind = PieceDef::Kind::TimeBalloon, .world = world, .position = {x, y}};
}

// Goes through figure, so the result is an ordinary piece that can stand in any row's list. The
// flags belong to the same levels as the time balloons, 5, 13, 21, 29, 37 and 45, but at levels 5
// and 13 the flag is in the road's row and the balloon in the row of the figure.
constexpr PieceDef flag(double x, double y) {
    return figure(MapCityFlagSprite, x, y);
}

// A row hands this to `doing` by name, as drifting<3, 0>, with no piece to call it on yet. There
// is no place for further arguments there, so the reach and the phase are template parameters.
// These are whole numbers, hence the phase in tenths: 25 stands for 2.5. The three clouds of the
// crash site use 0, 25 and 12, so that they do not drift in step.
template <int Reach, int PhaseInTenths>
Habit drifting(MapPiece& smoke) {
    // The division is by 10.0 because both operands would otherwise be integers: 12 / 10 gives 1,
    // while 12 / 10.0 gives the 1.2 that is wanted. The second reach is 0, so the smoke moves
    // along x only.
    return sway(smoke, {.reach = {Reach, 0}, .speed = 0.025, .phase = PhaseInTenths / 10.0});
}

// Takes its number as a template parameter for the same reason as drifting. The leaves and the
// wasps come in pairs, and the two of a pair get 0 and 1, which puts them half a turn apart: one
// is at one end of its swing while the other is at the opposite end. A pair with equal numbers
// would move as one.
template <int HalfTurns>
Habit hovering(MapPiece& piece) {
    // Here the reach is on y only, 2 either way. The phase is 0 for HalfTurns 0 and Pi for 1; a
    // value of 2 would come to a full turn and look like 0 again.
    return sway(piece, {.reach = {0, 2}, .speed = 0.04, .phase = HalfTurns * Pi});
}

// clang-format off
constexpr MapDecorationDef Decorations[]{
    // Wherever the layout puts them.
    {"MapWaveDecoration", "MapWaveTile1", Scattered, {still("map_wave_tile_1"_map).about(4, 2).doing(rippling)}},
    {"MapLavaWaveDecoration", "MapWaveTile2", Scattered, {still("map_wave_tile_2"_map).about(4, 2).doing(rippling)}},
    {"MapFlowerDecoration", "MapFlowerTile", Scattered, {figure(MapFlowerSprite)}},
    {"MapTreeTopDecoration", "MapTreeTile8", Scattered, {still("map_tree_tile_8"_map).inFront()}},
    {"MapIceSparkleDecoration", "MapIceSparkleTile1", Scattered, {figure(MapIceSparkleSprite).doing(twinkling)}},
    {"MapIcicleDecoration", "MapBigIcicleTile1", Scattered, {figure(MapIcicleSprite).doing(glintingBig)}},
    {"MapIcicleDecoration", "MapSmallIcicleTile1", Scattered, {figure(MapIcicleSprite).doing(glintingSmall)}},

    // Shores and landmarks.
    {"MapShore1Decoration", "MapShore1Tile", Always, {figure(MapShore1Sprite, 704, 167)}},
    {"MapShore2Decoration", "MapShore2Tile", Always, {figure(MapShore2Sprite, 704, 183).sized(0, 93)}},
    {"MapShore3Decoration", "MapShore3Tile", Always, {figure(MapShore3Sprite, 545, 277).sized(164, 0)}},
    {"MapShore4Decoration", "MapShore4Tile", Always, {figure(MapShore4Sprite, 703, 276)}},
    {"MapShore5Decoration", "MapShore5Tile", Always, {figure(MapShore3Sprite, 1024, 183).sized(96, 0)}},
    {"MapShore6Decoration", "MapShore6Tile", Always, {figure(MapShore6Sprite, 1008, 160)}},
    {"MapSea1Decoration", "MapSeaTile1", Always, {still("map_sea_tile_1"_map, 725, 219)}},
    {"MapSea4Decoration", "MapSeaTile4", Always, {still("map_sea_tile_1"_map, 1077, 199).turned()}},
    {"MapLavaShore1Decoration", "MapLavaShore1Tile", Always, {figure(MapLavaShore1Sprite, 1954, 91).sized(0, 48)}},
    {"MapLavaShore2Decoration", "MapLavaShore2Tile", Always, {figure(MapLavaShore2Sprite, 1954, 59)}},
    {"MapLavaShore3Decoration", "MapLavaShore3Tile", Always, {figure(MapLavaShore1Sprite, 1954, 203).sized(0, 48)}},
    {"MapLavaShore4Decoration", "MapLavaShore4Tile", Always, {figure(MapLavaShore2Sprite, 1954, 171)}},
    {"MapLavaShore5Decoration", "MapLavaShore5Tile", Always, {figure(MapLavaShore1Sprite, 1954, 315).sized(0, 21)}},
    {"MapLavaShore6Decoration", "MapLavaShore6Tile", Always, {figure(MapLavaShore2Sprite, 1954, 283)}},
    {"MapBellDecoration", "MapBellTile1", Always, {still("map_canyon_bell_1"_map, 1063, 117).inFront()}},
    {"MapBell2Decoration", "MapBellTile2", Always, {still("map_canyon_bell_2"_map, 2033, 143).inFront()}},
    {"MapLavaHoleDecoration", "MapLavaHoleScript", Always, {figure(MapLavaHoleSprite, 2435, 87)}},
    {"MapSkullDecoration", "MapSkullTile1", Always, {still("map_canyon_skull_1"_map, 2966, 121).inFront()}},

    // What bars the way.
    {"MapCanyonDoorDecoration", "Door2Sprite", untilEarned(18), {still("map_canyon_door_1"_map, 1051, 130)}},
    {"MapLavaDoorDecoration", "Door3Sprite", untilEarned(34), {still("map_canyon_door_1"_map, 2021, 156)}},
    {"MapSecret1Decoration", "MapSecretAreaTile1", untilEarned(49), {still("mapSecretArea1"_map, 114, 145)}},
    {"MapSecret2Decoration", "MapSecretAreaTile2", untilEarned(50), {still("map_rock_tile_8"_map, 948, 97)}},
    {"MapSecret3Decoration", "MapCactusTile4", untilEarned(51), {still("map_cactus_tile_4"_map, 1138, 214)}},
    {"MapSecret4Decoration", "MapSecretAreaTile4", untilEarned(52), {still("mapSecretArea2"_map, 1900, 60)}},
    {"MapSecret5Decoration", "MapSecretAreaTile5", untilEarned(54), {still("mapSecretArea6"_map, 2619, 168)}},

    // World 1: the meadow and the great oak.
    {"CrashSiteDecoration", "MapCrashSiteTile1", onceRevealed(1),
     {still("crash_smoke"_hud, 85, 95).doing(drifting<3, 0>), still("crash_smoke"_hud, 106, 90).doing(drifting<2, 25>),
      still("crash_site_tile_1"_hud, 85, 98), still("crash_smoke"_hud, 99, 109).doing(drifting<2, 12>),
      still("crash_site_tile_2"_hud, 92, 113)}},
    {"MapRoad1Decoration", "Road1DecorationTile", onceRevealed(2), {across(Dirt, 160, 107, 80)}},
    {"MapRoad2Decoration", "Road2DecorationTile", onceRevealed(3), {down(Dirt, 251, 128, 24)}},
    {"MapRoad3Decoration", "Road3DecorationTile", onceRevealed(4), {down(Dirt, 251, 184, 24)}},
    {"MapRoad4Decoration", "Road4DecorationTile", onceRevealed(5), {across(Dirt, 272, 219, 48), flag(356, 191)}},
    {"MapChestnutDecoration", "MapChestnutSprite", onceRevealed(5),
     {figure(ChestnutDecorationSprite, 301, 191), timeOf(1, 286, 163)}},
    {"MapTreeDoorDecoration", "Door1Sprite", onceRevealed(6), {still("door_1"_map, 408, 188)}},
    {"MapRoad5Decoration", "Road5DecorationTile", onceRevealed(6),
     {across(Dirt, 352, 219, 59), down(Dirt, 411, 202, 17), still("map_road_tile_2"_map, 410, 218)}},
    {"MapBridge1Decoration", "BridgeDecoration1", onceRevealed(7),
     {plank(408, 128), plank(408, 140), plank(408, 146).atBack()}},
    {"MapRoad6Decoration", "Road6DecorationTile", onceRevealed(8), {across(Dirt, 488, 107, 80)}},
    {"MapLeafDecoration", "MapLeafSprite", onceRevealed(8),
     {still("mapLeafEnemy1"_map, 552, 128).about(8, 0).doing(hovering<1>),
      still("mapLeafEnemy1"_map, 616, 82).about(8, 0).mirrored().doing(hovering<0>)}},

    // World 2: the beach and the sea.
    {"MapRoad7Decoration", "Road7DecorationTile", onceRevealed(9),
     {down(Dirt, 579, 128, 30).atBack(), figure(MapPandaDecorationSprite, 611, 132), bellsFor(2, 603, 108)}},
    {"MapShellDecoration", "MapShellDecoration1", onceRevealed(10),
     {still("map_shell_1"_map, 551, 202), still("map_shell_2"_map, 603, 186), still("map_shell_3"_map, 569, 250)}},
    {"MapRoad8Decoration", "Road8DecorationTile", onceRevealed(10), {down(Beach, 579, 184, 30).atBack()}},
    {"MapMonkeyDecoration", "MapMonkeySprite", onceRevealed(11),
     {figure(MapMonkeyDecorationSprite, 676, 184).doing(lookingAround)}},
    {"MapRoad9Decoration", "Road9DecorationTile", onceRevealed(11), {across(Beach, 600, 219, 32).atBack()}},
    {"MapRoad10Decoration", "Road10DecorationTile", onceRevealed(12), {across(Beach, 664, 219, 32).atBack()}},
    {"MapRoad11Decoration", "Road11DecorationTile", onceRevealed(13),
     {across(Shallows, 728, 219, 56), still("map_road_tile_7"_map, 783, 218), down(Shallows, 784, 149, 70),
      plank(781, 137), down(Beach, 784, 128, 9), flag(809, 79)}},
    {"MapIslanderDecoration", "MapIslanderSprite", onceRevealed(13),
     {figure(MapIslanderDecorationSprite, 823, 180), timeOf(2, 816, 152)}},
    {"MapRoad12Decoration", "Road12DecorationTile", onceRevealed(14),
     {across(Beach, 805, 107, 26), across(Shallows, 832, 107, 37)}},
    {"MapColumnDecoration", "ColumnSprite", onceRevealed(15),
     {still("column_tile_1"_map, 901, 152), still("column_tile_1"_map, 949, 160),
      still("column_tile_1"_map, 925, 176)}},
    {"MapRoad13Decoration", "Road13DecorationTile", onceRevealed(15), {down(Shallows, 880, 128, 86).atBack()}},
    {"MapRoad14Decoration", "Road14DecorationTile", onceRevealed(16), {across(Shallows, 901, 219, 56).atBack()}},

    // World 3: the canyon.
    {"MapRoad15Decoration", "Road16DecorationTile", onceRevealed(17),
     {across(Shallows, 989, 219, 78).atBack(), down(Shallows, 1067, 198, 21),
      still("map_road_tile_7"_map, 1066, 218).atBack(),
      figure(MapBellGuyDecorationSprite, 1039, 159).doing(keepingWatch), bellsFor(3, 1016, 136).inFront()}},
    {"MapRoad16Decoration", "Road17DecorationTile", onceRevealed(18),
     {down(Canyon, 1067, 130, 42).atBack(), still("map_canyon_tile_7"_map, 1107, 107), across(Dirt, 1123, 107, 13)}},
    {"MapBoulderDecoration", "MapBoulderScript", onceRevealed(18),
     {figure(MapBoulderSprite, 1154, 140).mirrored().doing(hoppingFirst),
      figure(MapBoulderSprite, 1184, 154).doing(hoppingSecond)}},
    {"MapRoad17Decoration", "Road18DecorationTile", onceRevealed(19),
     {across(Mesa, 1168, 107, 48), still("map_canyon_skull_2"_map, 1183, 82),
      still("map_canyon_skull_2"_map, 1221, 132).mirrored()}},
    {"MapRoad18Decoration", "Road19DecorationTile", onceRevealed(20),
     {down(Mesa, 1227, 128, 68), plank(1224, 196).atBack(), plank(1224, 202).atBack(),
      still("map_canyon_skull_2"_map, 1242, 160)}},
    {"MapRoad19Decoration", "Road20DecorationTile", onceRevealed(21),
     {plank(1248, 216).transposed(), across(Dirt, 1260, 219, 20), still("door_2"_map, 1288, 188),
      figure(MapMinerDecorationSprite, 1297, 156).doing(lookingAround), timeOf(3, 1272, 128), flag(1316, 191)}},
    {"MapRoad20Decoration", "Road21DecorationTile", onceRevealed(22),
     {across(Dirt, 1328, 163, 16), across(Canyon, 1345, 163, 32),
      still("map_canyon_skull_4"_map, 1370, 189).mirrored()}},
    {"MapRoad21Decoration", "Road22DecorationTile", onceRevealed(23),
     {across(Canyon, 1409, 163, 32), still("map_canyon_skull_4"_map, 1497, 156).mirrored(),
      still("map_canyon_skull_4"_map, 1416, 131)}},
    {"MapRoad22Decoration", "Road23DecorationTile", onceRevealed(24), {down(Canyon, 1452, 184, 30).atBack()}},

    // World 4: the snowfields.
    {"MapRoad23Decoration", "Road24DecorationTile", onceRevealed(25),
     {figure(MapPandaDecorationSprite, 1513, 187), across(Canyon, 1473, 219, 26), plank(1511, 216).turned(),
      across(Snow, 1511, 219, 43), bellsFor(4, 1503, 163)}},
    {"MapRoad24Decoration", "Road25DecorationTile", onceRevealed(26),
     {down(Snow, 1565, 184, 30).atBack(), figure(MapSnowmanDecorationSprite, 1594, 200),
      figure(MapSnowmanDecorationSprite, 1610, 177).doing(outOfStep)}},
    {"MapRoad25Decoration", "Road26DecorationTile", onceRevealed(27), {across(Snow, 1586, 163, 48)}},
    {"MapRoad26Decoration", "Road27DecorationTile", onceRevealed(28), {across(Snow, 1666, 163, 48)}},
    {"MapRoad27Decoration", "Road28DecorationTile", onceRevealed(29),
     {down(Snow, 1725, 140, 18).atBack(), down(Ice, 1725, 128, 12),
      figure(FarmerDecorationSprite, 1780, 148).doing(lookingAround), plank(1722, 134), timeOf(4, 1756, 120),
      flag(1750, 79)}},
    {"MapRoad28Decoration", "Road29DecorationTile", onceRevealed(30), {across(Ice, 1746, 107, 64)}},
    {"MapRoad29Decoration", "Road30DecorationTile", onceRevealed(31),
     {down(Ice, 1821, 128, 68), plank(1818, 196).atBack(), plank(1818, 208).atBack()}},
    {"MapRoad30Decoration", "Road31DecorationTile", onceRevealed(32),
     {across(Ice, 1854, 219, 60), plank(1854, 216).turned(), figure(MapIceLizardSprite, 1862, 199),
      figure(MapIceLizardSprite, 1906, 231).mirrored().doing(outOfStep)}},

    // World 5: the ash plain and the volcano.
    {"MapRoad31Decoration", "Road32DecorationTile", onceRevealed(33),
     {figure(MapBellGuyDecorationSprite, 2084, 179).doing(keepingWatch), bellsFor(5, 2060, 156).inFront(),
      plank(1958, 216).turned(), plank(1970, 216).turned(), plank(1982, 216).turned(), plank(1988, 216).turned(),
      across(Ash, 1988, 219, 49), still("map_road_tile_9"_map, 2036, 218), down(Ash, 2037, 211, 8)}},
    {"MapRoad32Decoration", "Road33DecorationTile", onceRevealed(34),
     {down(Cinders, 2037, 156, 29).atBack(), still("map_lava_tile_9"_map, 2077, 133), across(Ash, 2093, 133, 13)}},
    {"MapRoad33Decoration", "Road34DecorationTile", onceRevealed(35),
     {across(Ash, 2138, 133, 18), plank(2168, 130).turned(), plank(2180, 130).turned(), plank(2186, 130).turned(),
      still("column_tile_2"_map, 2140, 66), still("column_tile_2"_map, 2171, 162),
      still("column_tile_2"_map, 2220, 85)}},
    {"MapRoad34Decoration", "Road35DecorationTile", onceRevealed(36),
     {plank(2230, 130).turned(), plank(2242, 130).turned(), plank(2248, 130).turned(), across(Ash, 2248, 133, 26)}},
    {"MapRoad35Decoration", "Road36DecorationTile", onceRevealed(37),
     {still("map_lava_tile_15"_map, 2285, 154), figure(MapKnightDecorationSprite, 2230, 209).doing(lookingAround),
      timeOf(5, 2206, 181), flag(2310, 157)}},
    {"MapRoad36Decoration", "Road37DecorationTile", onceRevealed(38), {across(Ash, 2322, 209, 24)}},
    {"MapRoad37Decoration", "Road38DecorationTile", onceRevealed(39),
     {across(Ash, 2378, 209, 56), figure(MapFireLizardSprite, 2402, 189).mirrored(),
      figure(MapFireLizardSprite, 2410, 220).doing(outOfStep)}},
    {"MapRoad38Decoration", "Road39DecorationTile", onceRevealed(40),
     {plank(2442, 148).atBack(), plank(2442, 160).atBack(), plank(2442, 172).atBack(), plank(2442, 184).atBack(),
      plank(2442, 196).atBack()}},

    // World 6: the jungle and the temple.
    {"MapRoad39Decoration", "Road40DecorationTile", onceRevealed(41),
     {figure(MapPandaDecorationSprite, 2578, 109), across(Ash, 2498, 133, 53), plank(2563, 130).turned(),
      plank(2569, 130).turned(), across(Meadow, 2569, 133, 64), bellsFor(6, 2568, 86)}},
    {"MapRoad40Decoration", "Road41DecorationTile", onceRevealed(42),
     {across(Meadow, 2665, 133, 48), figure(MapDandelionSprite, 2688, 106).doing(outOfStep),
      figure(MapDandelionSprite, 2755, 106)}},
    {"MapRoad41Decoration", "Road42DecorationTile", onceRevealed(43),
     {down(Meadow, 2724, 154, 22), plank(2721, 176).atBack(), plank(2721, 188).atBack(), plank(2721, 200).atBack(),
      figure(MapWaspSprite, 2696, 160).doing(hovering<0>),
      figure(MapWaspSprite, 2765, 170).mirrored().doing(hovering<1>)}},
    {"MapRoad42Decoration", "Road43DecorationTile", onceRevealed(44), {across(Shallows, 2745, 209, 38)}},
    {"MapRoad43Decoration", "Road44DecorationTile", onceRevealed(45),
     {down(Shallows, 2794, 173, 31).atBack(), still("map_road_tile_11"_map, 2794, 163),
      across(Shallows, 2804, 163, 21), plank(2837, 160).turned(), across(Meadow, 2837, 163, 11),
      figure(MapTribeSprite, 2855, 127), timeOf(6, 2840, 99), flag(2884, 135)}},
    {"MapRoad44Decoration", "Road45DecorationTile", onceRevealed(46),
     {down(Meadow, 2859, 184, 53), still("map_jungle_tile_19"_map, 2859, 236), across(Meadow, 2869, 237, 27),
      across(Jungle, 2896, 237, 64)}},
    {"MapRoad45Decoration", "Road46DecorationTile", onceRevealed(47),
     {plank(2968, 202), plank(2968, 214), plank(2968, 226).atBack()}},
    {"MapRoad46Decoration", "Road47DecorationTile", onceRevealed(48),
     {plank(2968, 134), plank(2968, 146), plank(2968, 158), plank(2968, 164).atBack()}},

    // The ways to the secret levels.
    {"MapSecret1RoadDecoration", "SecretRoad1DecorationTile", onceRevealed(49),
     {across(Dirt, 160, 178, 31), across(Dirt, 192, 219, 48).atBack()}},
    {"MapSecret2RoadDecoration", "SecretRoad2DecorationTile", onceRevealed(50), {across(Shallows, 901, 107, 56)}},
    {"MapSecret3RoadDecoration", "SecretRoad3DecorationTile", onceRevealed(51),
     {across(Mesa, 1168, 219, 36), plank(1216, 216).turned()}},
    {"MapSecret4RoadDecoration", "SecretRoad4DecorationTile", onceRevealed(52),
     {across(Ice, 1842, 107, 43), plank(1897, 104).turned(), across(Snow, 1897, 107, 17)}},
    {"MapSecret5RoadDecoration", "SecretRoad5DecorationTile", onceRevealed(53),
     {down(Ash, 2117, 154, 18), plank(2114, 172), plank(2114, 184), plank(2114, 196), plank(2114, 202).atBack()}},
    {"MapSecret6RoadDecoration", "SecretRoad6DecorationTile", onceRevealed(54),
     {across(Meadow, 2665, 209, 31), plank(2708, 206).turned(), plank(2720, 206).turned().atBack()}},
};
// clang-format on

}  // namespace

// The span points into the static array, so it costs no copy and stays valid for the whole run of
// the program. Rows come in the order written above, and a new row is included without further
// change, since the array's length is deduced from its contents.
std::span<const MapDecorationDef> mapDecorationTable() {
    return Decorations;
}

// Gives a pointer into the table, which the caller must not delete, or null when no row has that
// symbol; callers have to check for null before they use it. The match is exact, with upper and
// lower case told apart.
const MapDecorationDef* decorationOfSymbol(std::string_view symbolClass) {
    // Compares the `symbol` member of each row in turn and stops at the first match, so if two
    // rows ever shared a symbol the later one could not be reached from here. On a built-in array
    // the iterator is a plain pointer, which is why the result can be kept as one.
    const MapDecorationDef* def = std::ranges::find(Decorations, symbolClass, &MapDecorationDef::symbol);
    // A failed search ends one past the last row. That address must not be read, so it is turned
    // into null before it leaves the function.
    return def == std::end(Decorations) ? nullptr : def;
}
