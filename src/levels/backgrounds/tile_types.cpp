/*
 * Turns a tile number into the picture, layer, pivot and mirroring it is drawn with. Two tables
 * hold the data: runs of consecutive numbers that share a family and a layer, and a sparse list of
 * pivots for the types that need one. The first lookup expands both into a vector indexed by type,
 * and later lookups just index it. A number that no run covers keeps an empty entry, which callers
 * see as null.
 */
#include "levels/backgrounds/tile_types.hpp"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using enum TileLayer;

/// Consecutive types that show consecutive pictures of one family.
struct TileRun {
    // Both ends belong to the run, so a single type has firstType equal to lastType.
    int firstType;
    int lastType;
    // The part of the frame name before _tile_, so it must match the atlas's spelling.
    const char* family;
    // The picture of firstType; the number then goes up in step with the type. Type 24, in the
    // wood run 23 to 35 that starts at picture 1, gets 1 + 24 - 23 = 2, so wood_tile_2. Types that
    // repeat one picture need a run each, as 44 to 47 do for wood_tile_22.
    int firstPicture;
    // One layer serves the whole run, so a change of layer splits a run even where the pictures go
    // on: grass 8 is in front, grass 9 and 10 are behind.
    TileLayer layer;
};

// clang-format off
constexpr TileRun Runs[] = {
    {0, 7, "grass", 1, Front},
    {8, 8, "grass", 8, Front},
    {9, 10, "grass", 9, Back},
    {11, 12, "grass", 11, Front},
    {13, 17, "grass", 13, Back},
    {18, 19, "grass", 18, Front},
    {20, 20, "grass", 20, Back},
    {21, 21, "grass", 21, Front},
    {22, 22, "sign", 1, Back},
    {23, 35, "wood", 1, Front},
    {36, 40, "wood", 14, Back},
    {41, 43, "wood", 19, Front},
    {44, 44, "wood", 22, Back},
    {45, 45, "wood", 22, Back},
    {46, 46, "wood", 22, Back},
    {47, 47, "wood", 22, Back},
    {48, 49, "wood", 23, Front},
    {50, 54, "sand", 1, Front},
    {55, 58, "rock", 1, Front},
    {59, 64, "water", 1, Front},
    {65, 65, "sand", 6, Front},
    {66, 66, "water", 7, Front},
    {67, 68, "water", 8, Back},
    {69, 70, "water", 10, Front},
    {71, 73, "water", 12, Back},
    {74, 80, "rock", 5, Back},
    {81, 84, "water", 15, Back},
    {85, 85, "rock", 12, Front},
    {86, 87, "sand", 7, Front},
    {88, 89, "hint", 1, Front},
    {90, 91, "wood", 25, Front},
    {92, 92, "water", 19, Front},
    {93, 95, "roof", 1, Front},
    {96, 98, "wall", 1, Front},
    {99, 101, "wall", 4, Back},
    {102, 107, "wall", 7, Front},
    {108, 108, "water", 20, Front},
    {109, 113, "water", 21, Back},
    {114, 116, "column", 1, Front},
    {117, 117, "water", 26, Back},
    {118, 119, "sand", 9, Front},
    {120, 120, "water", 27, Front},
    {121, 128, "canyon", 1, Front},
    {129, 132, "canyon", 9, Back},
    {133, 141, "canyon", 13, Front},
    {142, 144, "grass", 22, Front},
    {145, 152, "canyon", 22, Front},
    {153, 154, "canyon", 30, Back},
    {155, 155, "canyon", 32, Front},
    {156, 156, "grass", 25, Front},
    {157, 157, "canyon", 33, Front},
    {158, 159, "rail", 1, Front},
    {160, 160, "hint", 3, Back},
    {161, 161, "canyon", 34, Front},
    {162, 169, "snow", 1, Front},
    {170, 174, "ice", 1, Front},
    {175, 175, "water", 24, Front},
    {176, 176, "water", 28, Back},
    {177, 178, "snow", 9, Front},
    {179, 179, "water", 5, Back},
    {180, 181, "snow", 11, Front},
    {182, 184, "ice", 6, Front},
    {185, 185, "water", 29, Back},
    {186, 186, "hint", 4, Front},
    {187, 189, "snow", 13, Front},
    {190, 195, "ice", 9, Front},
    {196, 196, "snow", 16, Front},
    {197, 198, "ice", 15, Back},
    {199, 201, "ice", 17, Front},
    {202, 202, "snow", 17, Front},
    {203, 203, "ice", 20, Front},
    {204, 216, "lava", 1, Front},
    {217, 223, "lava", 14, Back},
    {224, 224, "grass", 26, Front},
    {225, 225, "castle", 1, Back},
    {226, 227, "castle", 2, Front},
    {228, 230, "castle", 4, Back},
    {231, 234, "castle", 7, Front},
    {235, 235, "castle", 11, Back},
    {236, 236, "grass", 27, Front},
    {237, 237, "snow", 18, Front},
    {238, 239, "castle", 12, Back},
    {240, 240, "castle", 16, Back},
    {241, 243, "castle", 14, Front},
    {244, 245, "castle", 17, Back},
    {246, 255, "jungle", 1, Front},
    {256, 261, "jungle", 11, Back},
    {262, 265, "mud", 1, Front},
    {266, 274, "jungle", 17, Front},
    {275, 275, "hint", 5, Back},
    {276, 286, "village", 1, Front},
    {287, 290, "village", 12, Back},
    {291, 291, "village", 16, Front},
    {292, 308, "temple", 1, Front},
    {309, 311, "temple", 18, Back},
    {312, 312, "temple", 21, Front},
    {313, 315, "shop", 1, Front},
    {316, 319, "shop", 4, Back},
    {320, 322, "ice", 21, Front},
    {323, 325, "snow", 19, Front},
    {326, 329, "jungle", 26, Front},
    {330, 332, "temple", 22, Front},
    {333, 336, "ice", 24, Back},
    {337, 339, "canyon", 35, Front},
    {342, 342, "canyon", 38, Front},
    {343, 345, "temple", 25, Back},
    {346, 347, "temple", 28, Front},
    {340, 341, "water", 31, Front},
    {348, 355, "lava", 21, Front},
    {356, 362, "lava", 29, Back},
    {363, 363, "water", 33, Back},
    {364, 370, "canyon", 39, Front},
    {371, 375, "canyon", 46, Back},
    {376, 382, "temple", 30, Front},
    {383, 383, "canyon", 51, Front},
    {384, 396, "canyon", 52, Back},
    {397, 407, "canyon", 65, Back},
    {408, 413, "canyon", 76, Front},
    {414, 414, "canyon", 82, Back},
    {415, 426, "rock", 13, Front},
    {427, 432, "lava", 36, Front},
    {433, 439, "lava", 42, Back},
    {440, 441, "lava", 49, Front},
    {442, 445, "lava", 51, Back},
    {446, 449, "snow", 22, Front},
    {450, 464, "ice", 28, Back},
    {465, 467, "ice", 43, Front},
    {468, 469, "ice", 46, Back},
    {470, 475, "canyon", 83, Front},
    {476, 481, "canyon", 89, Back},
    {482, 487, "snow", 26, Front},
    {488, 492, "temple", 37, Front},
    {493, 494, "water", 34, Back},
    {495, 499, "canyon", 95, Front},
    {500, 501, "rock", 25, Front},
    {502, 505, "castle", 20, Front},
    {506, 508, "castle", 24, Back},
    {509, 517, "canyon", 100, Front},
    {518, 526, "wood", 27, Back},
    {527, 529, "wood", 36, Front},
    {530, 530, "temple", 42, Front},
    {531, 545, "ice", 48, Front},
    {546, 547, "ice", 63, Back},
    {548, 549, "ice", 65, Front},
    {550, 552, "snow", 32, Front},
    {553, 555, "canyon", 109, Back},
    {556, 559, "sand", 11, Front},
    {560, 563, "rock", 27, Back},
    {564, 564, "water", 36, Back},
    {565, 567, "water", 37, Front},
    {568, 569, "castle", 27, Back},
    {570, 574, "water", 40, Back},
    {575, 576, "canyon", 112, Front},
    {577, 579, "canyon", 114, Back},
    {580, 590, "snow", 35, Front},
    {591, 593, "snow", 46, Back},
    {594, 602, "ice", 320, Back},
    {603, 616, "ice", 330, Back},
    {617, 623, "rock", 400, Front},
    {624, 628, "mud", 280, Front},
    {629, 629, "mud", 285, Back},
    {630, 631, "mud", 286, Front},
    {632, 637, "ice", 640, Front},
    {638, 646, "ice", 646, Back},
    {647, 649, "castle", 200, Back},
    {650, 661, "lava", 200, Back},
    {662, 665, "lava", 212, Front},
    {666, 668, "lava", 216, Back},
    {669, 671, "lava", 219, Front},
    {672, 675, "canyon", 240, Front},
    {676, 676, "canyon", 360, Front},
    {677, 686, "canyon", 362, Front},
    {687, 687, "canyon", 372, Back},
    {688, 696, "castle", 720, Front},
    {697, 697, "castle", 729, Back},
    {698, 698, "castle", 730, Front},
    {699, 699, "castle", 731, Back},
    {700, 702, "ice", 840, Back},
    {703, 705, "ice", 960, Front},
    {706, 707, "ice", 963, Back},
    {708, 708, "mud", 960, Front},
    {709, 713, "temple", 1000, Front},
    {714, 719, "wood", 880, Front},
    {720, 723, "sand", 880, Front},
    {724, 725, "water", 880, Back},
    {726, 729, "temple", 1140, Front},
    {730, 735, "castle", 1220, Back},
    {736, 737, "castle", 920, Front},
    {738, 742, "ice", 1300, Front},
    {743, 752, "canyon", 1340, Back},
    {753, 757, "wood", 1420, Back},
    {758, 765, "castle", 1380, Back},
    {766, 768, "castle", 1388, Front},
    {769, 769, "castle", 1391, Back},
    {770, 771, "water", 1500, Back},
    {772, 772, "water", 1502, Front},
    {773, 774, "water", 1503, Back},
    {888, 888, "temple", 1600, Front},
};

// Kept apart from the runs because a pivot belongs to single types within a run: 4 has one, while
// its neighbours 3 and 5 in the same run have none.
struct TilePivot {
    int type;
    Point pivot;
};

// Rows are grouped by pivot, not sorted by type. At scale 1 a pivot of {1, 0} draws the picture
// one pixel to the left of the tile's position and {0, 1} one pixel higher. Type 8 is mirrored, so
// at a scale of -1 its pivot of {16, 0} puts pixel column 0 at 16 to the right of the position,
// instead of the whole picture hanging off to the left. A row for a type that no run covers has no
// effect.
constexpr TilePivot Pivots[] = {
    {4, {1, 0}}, {18, {1, 0}}, {29, {1, 0}}, {50, {1, 0}}, {66, {1, 0}}, {116, {1, 0}}, {120, {1, 0}},
    {125, {1, 0}}, {155, {1, 0}}, {156, {1, 0}}, {166, {1, 0}}, {191, {1, 0}}, {202, {1, 0}}, {203, {1, 0}},
    {206, {1, 0}}, {246, {1, 0}},
    {6, {1, 1}}, {87, {1, 1}}, {127, {1, 1}}, {150, {1, 1}}, {168, {1, 1}}, {193, {1, 1}}, {208, {1, 1}},
    {252, {1, 1}},
    {8, {16, 0}}, {42, {16, 0}},
    {15, {0, 1}}, {40, {0, 1}}, {71, {0, 1}}, {78, {0, 1}}, {109, {0, 1}}, {176, {0, 1}}, {185, {0, 1}},
    {226, {0, 1}}, {231, {0, 1}}, {234, {0, 1}},
    {35, {2, 1}},
    {41, {0, 2}}, {138, {0, 2}}, {152, {0, 2}}, {187, {0, 2}}, {216, {0, 2}}, {274, {0, 2}},
    {49, {1, 2}},
};
// clang-format on

constexpr int MirroredGrassType = 8;

// The lookup table has TileTypeCount entries and is filled up to index lastType, so a run that
// reached 1355 would write past its end. This stops such a row at compile time.
static_assert(std::ranges::all_of(Runs, [](const TileRun& run) { return run.lastType < TileTypeCount; }),
              "a tile type past the count");

// Searches from the top and takes the first match, so a second row for a type would be ignored. A
// type without a row gets the zero point, the picture's top-left corner. The linear search runs
// once per type, while the table is built, and not per tile drawn.
Point pivotOf(int type) {
    const auto* row = std::ranges::find(Pivots, type, &TilePivot::type);
    return row == std::end(Pivots) ? Point{} : row->pivot;
}

}  // namespace

// The result points into a table that is not changed after it is built and lasts until the program
// ends, so callers may keep the pointer but do not own it.
const TileType* findTileType(int type) {
    // Made once: a level draws thousands of tiles.
    static const std::vector<std::optional<TileType>> types = [] {
        // Starts with every entry empty; numbers between the runs, such as 775 to 887, stay so.
        std::vector<std::optional<TileType>> all(TileTypeCount);
        for (const TileRun& run : Runs) {
            for (int type = run.firstType; type <= run.lastType; ++type) {
                // Where two runs cover the same type, the earlier row wins. Otherwise the runs may
                // stand in any order: 342 comes before 340 and 341.
                if (all[type]) continue;
                all[type] = TileType{.frame = std::string(run.family) + "_tile_" +
                                              std::to_string(run.firstPicture + type - run.firstType),
                                     .layer = run.layer,
                                     .pivot = pivotOf(type),
                                     .mirrored = type == MirroredGrassType};
            }
        }
        return all;
    }();
    // The range tests come first, as indexing the vector with -1 or 1355 would be undefined
    // behaviour. Type 800 passes them but finds an empty entry, so all three give null.
    return type >= 0 && type < TileTypeCount && types[type] ? &*types[type] : nullptr;
}
