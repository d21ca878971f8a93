/*
 * Maps a tile's symbol class to its numeric id through a table of runs, so that neighbouring
 * numbers share one entry. `getTileId` splits the class into family and number, finds the runs of
 * that family by binary search in a copy sorted at compile time, and counts on from the first id
 * of the run that holds the number. Numbers may have gaps and a family's ids may be scattered over
 * many runs, but no two runs of a family share a number, so at most one can match.
 */
#include "levels/tile_symbols.hpp"

#include <algorithm>
#include <array>

#include "levels/numbered_symbol.hpp"

namespace {

/// Symbols of one family whose numbers and ids rise together.
struct TileRun {
    // Must be spelled as `splitNumber` leaves it, without the digits. A family may have several
    // runs: "WoodTile" 1 to 22 take ids 23 to 44, while 23 and 24 go on at 48.
    std::string_view family;
    // Has to be 1 or higher, because 0 is what `splitNumber` gives for a class without a usable
    // number.
    int firstNumber;
    // Included in the run, so a single tile has the same first and last number, as {"SignTile", 1,
    // 1, 22} does.
    int lastNumber;
    // The id of `firstNumber`, from which the others are counted. A run takes as many ids as it
    // has numbers: {"SandTile", 1, 5, 50} fills 50 to 54, and "RockTile" begins at 55.
    int firstId;
};

// Ids 45 to 47 have no symbol: they are the mirrored quarters that the tile layer adds to WoodTile22.
constexpr TileRun TileRuns[] = {
    {"GrassTile", 1, 22, 0},     {"SignTile", 1, 1, 22},      {"WoodTile", 1, 22, 23},     {"WoodTile", 23, 24, 48},
    {"SandTile", 1, 5, 50},      {"RockTile", 1, 4, 55},      {"WaterTile", 1, 6, 59},     {"SandTile", 6, 6, 65},
    {"WaterTile", 7, 14, 66},    {"RockTile", 5, 11, 74},     {"WaterTile", 15, 18, 81},   {"RockTile", 12, 12, 85},
    {"SandTile", 7, 8, 86},      {"HintTile", 1, 2, 88},      {"WoodTile", 25, 26, 90},    {"WaterTile", 19, 19, 92},
    {"RoofTile", 1, 3, 93},      {"WallTile", 1, 12, 96},     {"WaterTile", 20, 25, 108},  {"ColumnTile", 1, 3, 114},
    {"WaterTile", 26, 26, 117},  {"SandTile", 9, 10, 118},    {"WaterTile", 27, 27, 120},  {"CanyonTile", 1, 21, 121},
    {"GrassTile", 23, 25, 142},  {"CanyonTile", 22, 32, 145}, {"GrassTile", 26, 26, 156},  {"CanyonTile", 33, 33, 157},
    {"RailTile", 1, 2, 158},     {"HintTile", 3, 3, 160},     {"CanyonTile", 34, 34, 161}, {"SnowTile", 1, 8, 162},
    {"IceTile", 1, 6, 170},      {"WaterTile", 28, 28, 176},  {"SnowTile", 9, 10, 177},    {"WaterTile", 29, 29, 179},
    {"SnowTile", 11, 12, 180},   {"IceTile", 7, 9, 182},      {"WaterTile", 30, 30, 185},  {"HintTile", 4, 4, 186},
    {"SnowTile", 13, 15, 187},   {"IceTile", 10, 15, 190},    {"SnowTile", 16, 16, 196},   {"IceTile", 16, 20, 197},
    {"SnowTile", 17, 17, 202},   {"IceTile", 21, 21, 203},    {"LavaTile", 1, 20, 204},    {"GrassTile", 27, 27, 224},
    {"CastleTile", 1, 11, 225},  {"GrassTile", 28, 28, 236},  {"SnowTile", 18, 18, 237},   {"CastleTile", 12, 19, 238},
    {"JungleTile", 1, 16, 246},  {"MudTile", 1, 4, 262},      {"JungleTile", 17, 25, 266}, {"HintTile", 5, 5, 275},
    {"VillageTile", 1, 16, 276}, {"TempleTile", 1, 21, 292},  {"ShopTile", 1, 7, 313},     {"IceTile", 22, 24, 320},
    {"SnowTile", 19, 21, 323},   {"JungleTile", 26, 29, 326}, {"TempleTile", 22, 24, 330},
    {"IceTile", 25, 28, 333},   {"CanyonTile", 35, 37, 337},
    {"WaterTile", 31, 32, 340},  {"CanyonTile", 38, 38, 342},
    {"TempleTile", 25, 27, 343}, {"TempleTile", 28, 29, 346},
    {"LavaTile", 21, 35, 348}, {"WaterTile", 33, 33, 363},
    {"CanyonTile", 39, 50, 364}, {"TempleTile", 30, 36, 376},
    {"CanyonTile", 51, 51, 383}, {"CanyonTile", 52, 64, 384},
    {"CanyonTile", 65, 82, 397}, {"RockTile", 13, 24, 415}, {"LavaTile", 36, 54, 427},
    {"SnowTile", 22, 25, 446}, {"IceTile", 29, 48, 450},
    {"CanyonTile", 83, 94, 470},
    {"SnowTile", 26, 31, 482},
    {"TempleTile", 37, 41, 488}, {"WaterTile", 34, 35, 493},
    {"CanyonTile", 95, 99, 495}, {"RockTile", 25, 26, 500},
    {"CastleTile", 20, 26, 502},
    {"CanyonTile", 100, 108, 509},
    {"WoodTile", 27, 38, 518},
    {"TempleTile", 42, 42, 530},
    {"IceTile", 49, 67, 531},
    {"SnowTile", 32, 34, 550},
    {"CanyonTile", 109, 111, 553},
    {"SandTile", 11, 14, 556}, {"RockTile", 27, 30, 560}, {"WaterTile", 36, 39, 564}, {"CastleTile", 27, 28, 568},
    {"WaterTile", 40, 44, 570},
    {"CanyonTile", 112, 116, 575},
    {"SnowTile", 35, 48, 580},
    {"IceTile", 320, 328, 594},
    {"IceTile", 330, 343, 603},
    {"RockTile", 400, 406, 617},
    {"MudTile", 280, 287, 624},
    {"IceTile", 640, 654, 632},
    {"CastleTile", 200, 202, 647}, {"LavaTile", 200, 211, 650},
    {"LavaTile", 212, 221, 662},
    {"CanyonTile", 240, 243, 672},
    {"CanyonTile", 360, 360, 676}, {"CanyonTile", 362, 371, 677},
    {"CanyonTile", 372, 372, 687},
    {"CastleTile", 720, 731, 688},
    {"IceTile", 840, 842, 700},
    {"IceTile", 960, 962, 703},
    {"IceTile", 963, 964, 706},
    {"MudTile", 960, 960, 708},
    {"TempleTile", 1000, 1004, 709},
    {"WoodTile", 880, 885, 714},
    {"SandTile", 880, 883, 720},
    {"WaterTile", 880, 881, 724},
    {"TempleTile", 1140, 1143, 726},
    {"CastleTile", 1220, 1225, 730},
    {"CastleTile", 920, 921, 736},
    {"IceTile", 1300, 1304, 738},
    {"CanyonTile", 1340, 1349, 743},
    {"WoodTile", 1420, 1424, 753},
    {"CastleTile", 1380, 1391, 758},
    {"WaterTile", 1500, 1504, 770},
    {"IceTile", 1540, 1553, 775},
    {"SnowTile", 1540, 1541, 789},
    {"VillageTile", 1560, 1564, 791},
    {"JungleTile", 1565, 1566, 796},
    {"CanyonTile", 1570, 1577, 798},
    {"JungleTile", 1567, 1567, 806},
    {"VillageTile", 1568, 1568, 807},
    {"CastleTile", 1520, 1538, 808},
    {"CastleTile", 1660, 1665, 827},
    {"WoodTile", 1660, 1663, 833},
    {"CanyonTile", 1578, 1579, 837},
    {"CanyonTile", 1780, 1793, 839},
    {"CanyonTile", 1794, 1799, 853},
    {"IceTile", 1580, 1593, 859},
    {"CanyonTile", 1620, 1623, 873},
    {"CanyonTile", 1640, 1646, 877},
    {"CanyonTile", 1648, 1651, 884},
    {"TempleTile", 1600, 1600, 888},
    {"CanyonTile", 1880, 1886, 889},
    {"CanyonTile", 1890, 1893, 896},
    {"CanyonTile", 1820, 1823, 900},
    {"TempleTile", 1800, 1807, 904},
    {"TempleTile", 1920, 1926, 912},
    {"TempleTile", 1927, 1928, 919},
    {"WaterTile", 1929, 1933, 921},
    {"TempleTile", 1934, 1934, 926},
    {"CastleTile", 1860, 1866, 927},
    {"WoodTile", 1940, 1941, 934},
    {"JungleTile", 1942, 1946, 936},
    {"WoodTile", 1947, 1956, 941},
    {"JungleTile", 1957, 1958, 951},
    {"CastleTile", 1760, 1774, 953},
    {"CanyonTile", 1720, 1728, 968},
    {"IceTile", 1740, 1755, 977},
    {"IceTile", 1680, 1694, 993},
    {"IceTile", 1867, 1870, 1008},
    {"CanyonTile", 1824, 1824, 1012},
    {"LavaTile", 1844, 1851, 1013},
    {"LavaTile", 1900, 1908, 1021},
    {"JungleTile", 1450, 1462, 1030},
    {"JungleTile", 1470, 1473, 1043},
    {"CanyonTile", 1392, 1401, 1047},
    {"SandTile", 1980, 1985, 1057},
    {"WaterTile", 1990, 1995, 1063},
    {"SandTile", 1601, 1602, 1069},
    {"RockTile", 1603, 1607, 1071},
    {"WaterTile", 1608, 1609, 1076},
    {"LavaTile", 1005, 1011, 1078},
    {"LavaTile", 1012, 1012, 1085},
    {"SnowTile", 1144, 1156, 1086},
    {"TempleTile", 1226, 1238, 1099},
    {"WoodTile", 1305, 1319, 1112},
    {"WoodTile", 1350, 1356, 1127},
    {"RockTile", 1050, 1051, 1134},
    {"CanyonTile", 1052, 1057, 1136},
    {"WaterTile", 1200, 1201, 1142},
    {"WoodTile", 1202, 1203, 1144},
    {"CastleTile", 1100, 1111, 1146},
    {"WoodTile", 1320, 1320, 1158},
    {"CanyonTile", 1058, 1060, 1159},
    {"JungleTile", 1463, 1463, 1162},
    {"JungleTile", 1464, 1468, 1163},
    {"WaterTile", 1700, 1701, 1168},
    {"WaterTile", 1710, 1712, 1170},
    {"WoodTile", 1713, 1714, 1173},
    {"WoodTile", 1715, 1716, 1175},
    {"LavaTile", 1776, 1776, 1177},
    {"LavaTile", 1160, 1176, 1178},
    {"LavaTile", 1177, 1179, 1195},
    {"CastleTile", 1180, 1182, 1198},
    {"CastleTile", 1183, 1184, 1201},
    {"SnowTile", 1112, 1113, 1203},
    {"IceTile", 1114, 1116, 1205},
    {"IceTile", 1117, 1119, 1208},
    {"CanyonTile", 1240, 1243, 1211},
    {"WoodTile", 1061, 1064, 1215},
    {"WoodTile", 1065, 1067, 1219},
    {"CanyonTile", 1402, 1406, 1222},
    {"SnowTile", 1474, 1476, 1227},
    {"WaterTile", 1477, 1479, 1230},
    {"SandTile", 1357, 1359, 1233},
    {"WaterTile", 1360, 1361, 1236},
    {"WoodTile", 1362, 1362, 1238},
    {"WaterTile", 1363, 1364, 1239},
    {"IceTile", 1425, 1425, 1241},
    {"LavaTile", 1426, 1427, 1242},
    {"CastleTile", 1428, 1428, 1244},
    {"LavaTile", 1501, 1512, 1245},
    {"IceTile", 1594, 1599, 1257},
    {"CanyonTile", 1541, 1551, 1263},
    {"CastleTile", 1681, 1681, 1319},
};

/// The same runs by family, as every symbol of a level is looked up here.
constexpr auto RunsByFamily = [] {
    // Sized from the table, so a new run needs no count changed here.
    std::array<TileRun, std::size(TileRuns)> runs{};
    // Sorting a copy leaves the table above in order of id.
    std::ranges::copy(TileRuns, runs.begin());
    // Orders by family alone. The sort is not stable, so the runs of one family come out in no set
    // order, and overlapping numbers would leave open which id is found. A new run must keep clear
    // of the others of its family.
    std::ranges::sort(runs, {}, &TileRun::family);
    return runs;
}();

}  // namespace

// For example, "WaterTile9" splits into "WaterTile" and 9, which falls in the run from 7 to 14
// with first id 66, so the id is 66 + 9 - 7 = 68.
std::optional<int> getTileId(std::string_view symbolClass) {
    // The cut is at the first digit from 1 to 9, and the rest must be a number to the very end.
    // "GrassTile07" thus gives the family "GrassTile0", and "GrassTile7b" stays whole; neither is
    // a family of the table. A number too large for an int comes back as 0, which no run holds.
    const NumberedSymbol symbol = splitNumber(symbolClass);
    // The search needs the array sorted by this same key. A family without runs gives an empty
    // range, so a symbol that is no tile costs only the binary search.
    for (const TileRun& run : std::ranges::equal_range(RunsByFamily, symbol.family, {}, &TileRun::family)) {
        // The family is equal throughout the range, so it is the number that decides here.
        if (symbol.isIn(run.family, run.firstNumber, run.lastNumber))
            return run.firstId + symbol.number - run.firstNumber;
    }
    // Also reached by a number between runs: "IceTile329" has a known family but lies between 320
    // to 328 and 330 to 343.
    return std::nullopt;
}
