/*
 * Pins down how the symbols of a layout become the records and single values of a level. The first
 * tests take one symbol or class name at a time, for the numbers in its name, its mirroring and
 * the kind it belongs to. The fixture's tests then send whole symbol lists through parse, which
 * returns a ScriptsManager holding the records and also fills the levelData that it shares with
 * the fixture. Lists run from back to front, and the records keep that order.
 */
#include "levels/scripts_manager.hpp"

#include <gmock/gmock.h>

#include <set>

#include "levels/layout_clip.hpp"
#include "levels/layout_symbols.hpp"
#include "levels/level_data.hpp"
#include "levels/tile_symbols.hpp"
#include "support/game_test.hpp"

namespace {

using testing::ElementsAre;

// The name is split at its underscores and param 1 is the piece after the first one, so
// big_gate_2_40 gives 0 for "gate" and then 2. A piece must be a number as a whole; outer spaces,
// exponents and hex are accepted, and fractions are cut towards zero. Text such as 12abc, or an
// empty piece, gives 0. Values too large for an int wrap modulo 2^32: 4294967297 becomes 1.
TEST(LayoutSymbol, ReadsItsParametersFromItsName) {
    const struct {
        const char* name;
        int first;
        int second;
    } cases[] = {
        {"bell", 0, 0},
        {"gate_2_40", 2, 40},
        {"gate__40", 0, 40},
        {"big_gate_2_40", 0, 2},
        {"lever_2.9_-2.9", 2, -2},
        {"a_1e2_0x1F", 100, 31},
        {"a_ +7 _.5e1", 7, 5},
        {"a_12abc_0x1.8", 0, 0},
        {"a_inf_nan", 0, 0},
        {"a_4294967297_2147483648", 1, -2147483648},
    };
    for (const auto& [name, first, second] : cases) {
        const LayoutSymbol symbol{.name = name};
        EXPECT_EQ(std::pair(symbol.getParam(1), symbol.getParam(2)), std::pair(first, second)) << name;
    }
}

// Size does not matter, since -2.5 still counts as mirrored, but any tilt does: a at -0.99 with b
// at 0.1 is a rotation and flips nothing. An axis of length zero points nowhere, so it is not
// flipped either.
TEST(LayoutSymbol, IsFlippedOnlyWhenItsAxisPointsExactlyBackwards) {
    const struct {
        const char* what;
        LayoutSymbol symbol;
        bool flipped;
        bool flippedVer;
    } cases[] = {
        {"mirrored and stretched", {.a = -2.5}, true, false},
        {"upside down", {.d = -1}, false, true},
        {"half a turn", {.a = -1, .d = -1}, true, true},
        {"a quarter turn", {.a = 0, .b = 1, .c = -1, .d = 0}, false, false},
        {"nearly half a turn", {.a = -0.99, .b = 0.1, .c = -0.1, .d = -0.99}, false, false},
        {"no size", {.a = 0, .d = 0}, false, false},
    };
    for (const auto& [what, symbol, flipped, flippedVer] : cases) {
        EXPECT_EQ(std::pair(symbol.isFlipped(), symbol.isFlippedVer()), std::pair(flipped, flippedVer)) << what;
    }
}

TEST(TileSymbols, ShareOutEveryIdButTheThreeMirroredQuarters) {
    // The three ids that no name yields are put in by hand. A multiset keeps duplicates, so two
    // names sharing an id show as a count of 2, and a forgotten id as 0.
    std::multiset<int> ids{45, 46, 47};
    for (const std::string family :
         {"Grass", "Sign", "Wood", "Sand", "Rock",   "Water",  "Hint", "Roof",    "Wall",   "Column", "Canyon",
          "Rail",  "Snow", "Ice",  "Lava", "Castle", "Jungle", "Mud",  "Village", "Temple", "Shop"}) {
        // A family's numbers may have gaps, so every number that a symbol could take is tried.
        for (int number = 1; number < 2000; ++number) {
            if (const auto id = getTileId(family + "Tile" + std::to_string(number))) ids.insert(*id);
        }
    }
    // Together with the count of one for each id below, this total rules out ids outside the range
    // 0 to TileIdCount - 1.
    EXPECT_EQ(ids.size(), TileIdCount);
    for (int id = 0; id < TileIdCount; ++id) EXPECT_EQ(ids.count(id), 1) << id;
}

TEST(SymbolVocabulary, KnowsWhatTheGameReadsAndNothingElse) {
    for (const char* known : {"HeroScript", "GrassTile28", "PotScript", "OutsideBone1Script", "GroupScript",
                              "PandaScript1", "HorPathScript", "Roof1", "BackgroundTree18"}) {
        EXPECT_TRUE(isKnownSymbolClass(known)) << known;
    }
    // Near misses of known names: a number past the end, a zero, a leading zero, a trailing letter
    // or a wrong capital is enough to be refused.
    for (const char* unknown : {"", "GrassTile", "GrassTile0", "GrassTile01", "GrassTile29", "GrassTile1b",
                                "BackgroundTree19", "ButterflyScript6", "coinScript"}) {
        EXPECT_FALSE(isKnownSymbolClass(unknown)) << unknown;
    }
}

TEST(SymbolVocabulary, NoTileIsAlsoAnotherKind) {
    const auto expectNoTile = [](const auto& rules) {
        for (const auto& rule : rules) EXPECT_FALSE(getTileId(rule.symbolClass)) << rule.symbolClass;
    };
    expectNoTile(CollisionSymbols);
    expectNoTile(DecorationSymbols);
    expectNoTile(ItemSymbols);
    expectNoTile(EnemySymbols);
    expectNoTile(GroupSymbols);
    expectNoTile(NPCSymbols);
}

class ScriptsManagerTest : public GameTest {
protected:
    // The parse writes into levelData, so a test must call this before it reads sizes, margins or
    // butterfly positions.
    ScriptsManager parse(std::vector<LayoutSymbol> symbols) { return {{std::move(symbols)}, levelData}; }

    LevelData levelData;
};

TEST_F(ScriptsManagerTest, TakesSingleValuesFromTheFrontmostSymbol) {
    const auto scripts = parse({{"HeroScript", "", 5, 5},
                                {.symbolClass = "HeroScript", .x = 100.5, .y = 40.5, .a = -1},
                                {"LevelStartScript"},
                                {"LevelEndScript", "", 624, 304},
                                {"CameraRightMargin", "", 608, 0},
                                {"ButterflyScript3", "", 10.9, 20.9},
                                {"NoSuchThing"}});
    // The later HeroScript wins over the one at 5, 5. Its x loses 8 and 92.5 rounds up to 93,
    // while y goes from 40.5 to 41. Being mirrored, it faces RIGHT.
    EXPECT_EQ(std::tuple(scripts.initialXPos, scripts.initialYPos, scripts.initialDirection),
              std::tuple(93, 41, RIGHT));
    // The end symbol at 624, 304 lies 39 and 19 tiles of 16 px in, and its own tile counts too.
    EXPECT_EQ(std::pair(levelData.T_WIDTH, levelData.T_HEIGHT), std::pair(40, 20));
    EXPECT_EQ(std::pair(levelData.LEFT_MARGIN, levelData.RIGHT_MARGIN), std::pair(-1.0, 624.0));
    // ButterflyScript3 fills index 2. Here 8 is added and the fraction cut: 10.9 becomes 18.9,
    // then 18.
    EXPECT_EQ(levelData.butterflyPositions[2], (Point{18, 28}));
}

TEST_F(ScriptsManagerTest, RoundsAndFillsEachRecordByItsOwnRuleInStackingOrder) {
    const auto scripts = parse({
        {"CoinScript", "", 1.9, 2.9},
        {"BellScript", "bell_2"},
        {"SecretSpotScript", "", 100.7, 50.2},
        {"CollisionArea", "", 100.7, 50.2, 16.5, 8},
        {"CircularEngineScript", "wheel_1", 0, 0, 47, 47},
        {"CircularCoinsScript", "", -2.5, 2.5, 47.5, 47.5},
        {.symbolClass = "YellowSlimeScript", .name = "slime_3", .x = 3.5, .y = 40, .d = -1},
        {.symbolClass = "WoodBeetleScript2", .x = 8, .y = 8, .a = 0, .b = 1, .c = -1, .d = 0},
        {.symbolClass = "MediumAcornScript1", .x = 8, .a = -1},
        {.symbolClass = "GreyMoleScript1", .x = 8, .a = -1},
        {.symbolClass = "RockTile5", .x = 31.6, .y = 47.5, .width = 16.4, .height = 16, .d = -1},
    });
    EXPECT_THAT(scripts.levelItems, ElementsAre(ItemRecord{ItemType::Coin, 1, 2}, ItemRecord{ItemType::Bell, 0, 0, 2}));
    // Only CollisionArea keeps its fractions. The engine's radius is half of 47, cut to 23,
    // whereas the coin circle rounds halves up: -2.5 to -2, 47.5 to 48.
    EXPECT_THAT(scripts.levelCollisions,
                ElementsAre(CollisionRecord{CollisionType::CheckeredSpot, 99, 49, 1},
                            CollisionRecord{CollisionType::CollisionArea, 100.7, 50.2, 16.5, 8},
                            CollisionRecord{CollisionType::CircularEngine, 0, 0, 23, 1},
                            CollisionRecord{CollisionType::CoinsCircle, -2, 3, 48}));
    // Enemies lose 8 on both axes before rounding, so 3.5 becomes -4.5 and then -4. The beetle's
    // quarter turn is stored as 90 degrees.
    EXPECT_THAT(scripts.levelEnemies, ElementsAre(EnemyRecord{EnemyType::YellowSlime, -4, 32, 0, 1, 0, 3},
                                                  EnemyRecord{EnemyType::WoodBeetle, 0, 0, 1, 0, 90}));
    // Both symbols are mirrored, but only the mole's record shows it.
    EXPECT_THAT(scripts.levelNPCs, ElementsAre(NPCRecord{NPCType::MediumAcorn}, NPCRecord{NPCType::GreyMole, 0, 0, 1}));
    EXPECT_THAT(scripts.levelTiles, ElementsAre(TileRecord{74, 32, 48, 16.4, 16, 0, 1}));
}

// The language is consulted during the parse, so it has to be set before parse is called.
TEST_F(ScriptsManagerTest, HangsTheShopBannerOnlyInEnglish) {
    EXPECT_EQ(parse({{"ShopBannerScript"}}).levelDecorations.size(), 1);
    Utils.Lang = Language::French;
    EXPECT_EQ(parse({{"ShopBannerScript"}}).levelDecorations.size(), 0);
}

}  // namespace
