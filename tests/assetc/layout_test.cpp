/*
 * Builds small Tiled maps as text, compiles them with the project's layout compiler, and checks
 * the symbols and collision cells that result. The helpers write one object per line, and
 * compile() wraps them in a map whose second group holds things that are to stand on the ground.
 * Faults come out in two ways: the compiler throws on an object that it cannot build, while
 * checkLayout returns a list of messages about a layout that did compile. The last tests read the
 * game's real maps, so a change to those can fail them as well.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "assetc/common/files.hpp"
#include "assetc/layout/collision_grid.hpp"
#include "assetc/layout_check/layout_check.hpp"
#include "levels/layout_file.hpp"

namespace {

using namespace assetc;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A map 40 by 14 tiles. Each object is a line, and the first of `placed` is line 2.
CompiledLayout compile(const std::string& placed, const std::string& standing = "",
                       const std::string& name = "TestMap") {
    static const LayoutCompiler compiler = [] {
        LayoutCompiler made = projectLayoutCompiler();
        made.materials.read("material test-ice ice like grass\nmaterial test-mud mud like grass\n"
                            "material test-bed solid like grass\n  flat IceTile58\n  seam-side IceTile1688\n"
                            "  bevel IceTile1686\n  under-bevel IceTile1687",
                            "test", made.pictures);
        return made;
    }();
    return compiler.compile(parseTiledMap(
        "<map width='40' height='14' tilewidth='16' tileheight='16'><properties><property name='idea' value='A test.'/>"
        "</properties><objectgroup>\n" +
            placed + "</objectgroup><objectgroup name='standing'>" + standing + "</objectgroup></map>",
        name + ".tmx"));
}

// Position and size are in pixels. The name also carries settings, such as "path 300 400" or
// "flip".
std::string box(const std::string& type, int x, int y, int width = 0, int height = 0, const std::string& name = "") {
    using std::to_string;
    return "<object type='" + type + "' name='" + name + "' x='" + to_string(x) + "' y='" + to_string(y) + "' width='" +
           to_string(width) + "' height='" + to_string(height) + "'/>\n";
}

// The y can be left out for standing things, which are moved onto the ground at their x.
std::string named(const std::string& type, const std::string& name, int x, int y = 0) {
    return box(type, x, y, 0, 0, name);
}

// The object has no x or y of its own, so the points are places on the map.
std::string line(const std::string& type, const std::string& points, const std::string& name = "") {
    return "<object type='" + type + "' name='" + name + "'><polyline points='" + points + "'/></object>\n";
}

const std::string Floor = box("grass", 0, 192, 640, 32);

/// The cells from (32, 128) to (192, 208), each as its value in hexadecimal.
std::vector<std::string> cellsOf(const CompiledLayout& layout) {
    LevelData grid = makeGrid(640, 224);
    // The layout is encoded and decoded first, so a fault in writing or reading it shows here too.
    stampSymbols(decodeLayout(encodeLayout(layout.clip)).children, grid);
    std::vector<std::string> rows;
    for (int row = 8; row < 13; ++row) {
        std::string& text = rows.emplace_back();
        for (int column = 2; column < 12; ++column)
            text += ".123456789abcdef"[static_cast<int>(grid.getTileValueAt(column, row))];
    }
    return rows;
}

std::vector<Point> placesOf(const CompiledLayout& layout, std::string_view symbolClass) {
    std::vector<Point> places;
    for (const LayoutSymbol& symbol : layout.clip.children) {
        if (symbol.symbolClass == symbolClass) places.push_back({symbol.x, symbol.y});
    }
    return places;
}

// In the first case the ground rises 16 over 32 and then 16 over 16: the gentle rise gives cells 8
// and 9, the steep one 5. On the way down the steep slope is 4 and the gentle one 6 and 7. The dug
// slope yields the same 4 and 5 from an air polygon. The overhang shows a along its underside,
// except where the name "bare" keeps a plain 1.
TEST(LayoutCompiler, DerivesSolidityFromTheTerrain) {
    // The covered nook stays open, as its grass leaves no solid cells. The gate's cells are b, and
    // the ceiling right above them keeps 1 where the open air beside it has a. Ice gives d, while
    // mud empties the floor's cells. A ledge is 2, but its last cell before the wall turns to 1
    // and the cell above that one to f.
    const struct {
        const char* what;
        std::string objects;
        std::vector<std::string> cells;
    } cases[] = {
        {"slopes",
         line("grass", "32,192 64,176 80,160 96,160 112,176 144,192"),
         {"..........", "..........", "..514.....", "8911167...", "1111111111"}},
        {"a dug slope",
         box("grass", 32, 160, 160, 32) +
             "<object type='air'><polygon points='48,160 80,192 128,192 160,160'/></object>",
         {"..........", "..........", "14.....511", "114...5111", "1111111111"}},
        {"an overhang, bare at its end",
         box("wood", 48, 128, 48, 32) + box("wood", 96, 128, 32, 32, "bare"),
         {".11111....", ".aaa11....", "..........", "..........", "1111111111"}},
        {"a secret nook, and a gate that must stay a wall",
         box("grass", 32, 128, 160, 64) + box("grass", 32, 160, 48, 32, "cover") + box("air", 128, 160, 64, 32) +
             box("GateScript", 128, 160),
         {"1111111111", "aaa11111aa", "...111bb..", "...111bb..", "1111111111"}},
        {"ice, and mud that is not solid",
         box("test-ice", 48, 176, 32, 32) + box("test-mud", 112, 192, 48, 16),
         {"..........", "..........", "..........", ".dd.......", "1dd11...11"}},
        {"a ledge that meets a wall",
         box("plank", 48, 160, 64, 16) + box("wood", 112, 128, 16, 64),
         {".....1....", "....f1....", ".22211....", ".....1....", "1111111111"}},
    };
    for (const auto& [what, objects, cells] : cases) EXPECT_EQ(cellsOf(compile(Floor + objects)), cells) << what;
    // The grid shows mud as a mere gap, so this area symbol is what marks the place.
    EXPECT_THAT(placesOf(compile(Floor + box("test-mud", 112, 192, 48, 16)), "MudCollisionArea"),
                testing::ElementsAre(Point{112, 192}));
}

TEST(LayoutCompiler, CutsTheStepsOfABandLaidThroughOlderGround) {
    using Places = std::vector<Point>;
    // A band two rows deep whose left end is one row: its convex corners are cut, its inner corner is not, and its
    // sides inside the ground take the seam's side rather than the open face. The band's foot rests on the floor's
    // own body, as does its left end, so every corner but the inner one meets the older ground on two sides.
    const auto layout =
        compile(box("grass", 0, 96, 640, 128) + "<object type='test-bed'><polygon points='160,144 224,144 224,128 "
                                                "320,128 320,160 160,160'/></object>\n");
    // Measured from the band's left end, whose cell's corner is 4 pixels in from each tile's; a mirrored tile keeps
    // its box, so those on the right end stand 24 further on.
    const auto byPlace = [](Point p) { return std::pair{p.x, p.y}; };
    Places bevels = placesOf(layout, "IceTile1686");
    std::ranges::sort(bevels, {}, byPlace);
    // Stops the test when there are none, because front() below needs an element.
    ASSERT_FALSE(bevels.empty());
    // The band's first corner is at (160, 144), and 4 off each way gives (156, 140). Subtracting
    // the origin makes the test compare the shape of the band and not its exact place on the map.
    const Point origin = bevels.front() - Point{156, 140};
    const auto placesFromEnd = [&](std::string_view tile) {
        Places places = placesOf(layout, tile);
        for (Point& place : places) place = place - origin;
        std::ranges::sort(places, {}, byPlace);
        return places;
    };
    // These are the outer top corners: the left end, the step at (224, 128) and the right end at
    // (320, 128).
    EXPECT_EQ(placesFromEnd("IceTile1686"), (Places{{156, 140}, {220, 124}, {324, 124}}));
    // The left end is one row deep, so a single cell takes both bevels. The right end is two rows
    // deep, which puts its lower corner a row further down.
    EXPECT_EQ(placesFromEnd("IceTile1687"), (Places{{156, 140}, {324, 140}}));
    EXPECT_EQ(placesFromEnd("IceTile1688"), (Places{{156, 140}, {220, 124}, {324, 124}, {324, 140}}));
    EXPECT_THAT(compile(box("grass", 0, 96, 640, 128) + box("test-bed", 160, 128, 160, 32)).clip.children,
                Contains(testing::Field(&LayoutSymbol::symbolClass, "IceTile1686")))
        << "a plain box is cut at its top corners too";
}

TEST(LayoutCompiler, LaysRowsAndStandsThingsOnTheGround) {
    using Places = std::vector<Point>;
    const CompiledLayout layout =
        compile(line("grass", "0,192 96,192 128,160 640,160") + line("CoinScript", "0,100 40,80 80,100", "arc 5"),
                line("DarkCoinScript", "72,0 136,0", "every 32") + box("CatSpotScript", 200, 0) +
                    named("SquidScript1", "path 300 400", 320) + named("SignTile1", "flip", 480));
    // The arc is a parabola with its top at (40, 80). Halfway out it has dropped a quarter of the
    // 20 pixels, so x 20 gets y 85.
    EXPECT_EQ(placesOf(layout, "CoinScript"), (Places{{0, 100}, {20, 85}, {40, 80}, {60, 85}, {80, 100}}));
    // The spacing gives x 72, 104 and 136, and y comes from the ground. Under the middle of the
    // second coin, x 112, the slope is at 176, and the coin's height of 16 makes that 160.
    EXPECT_EQ(placesOf(layout, "DarkCoinScript"), (Places{{72, 176}, {104, 160}, {136, 144}}));
    EXPECT_EQ(placesOf(layout, "CatSpotScript"), (Places{{200, 160}}));
    EXPECT_EQ(placesOf(layout, "HorPathScript"), (Places{{300, 144}}));
    // Mirroring moves the symbol's origin to its right edge: 480 plus a width of 24.
    EXPECT_EQ(placesOf(layout, "SignTile1"), (Places{{504, 136}})) << "a mirrored picture keeps its box";
}

TEST(LayoutCompiler, TurnsEachKindTheWayThatTheGameReadsIt) {
    const auto last = [](const std::string& object) {
        return decodeLayout(encodeLayout(compile(object).clip)).children.back();
    };
    // The name right_4 turns one kind vertically and the other horizontally, and its 4 becomes
    // parameter 1.
    EXPECT_TRUE(last(named("SmallAcornScript1", "right_4", 0)).isFlippedVer());
    EXPECT_TRUE(last(named("GreyMoleScript1", "right_4", 0)).isFlipped());
    EXPECT_EQ(last(named("GreyMoleScript1", "right_4", 0)).getParam(1), 4);
    EXPECT_EQ(last(box("WaterStreamCollisionScript1", 100, 0, 64, 16, "flip")).x, 164);
    for (const int degrees : {-90, 90, 180}) {
        EXPECT_EQ(last("<object type='WoodBeetleScript1' rotation='" + std::to_string(degrees) + "'/>").rotation(),
                  degrees);
    }
}

TEST(LayoutCompiler, SaysWhereAndWhyItCannotGoOn) {
    // A slope of 16 over 48 is neither the steep nor the gentle one. Grass 16 high is refused,
    // though a plank of that height compiles in the ledge case above.
    const std::pair<std::string, const char*> cases[] = {
        {box("gras", 0, 0, 16, 16), "TestMap.tmx:3: gras: no such material"},
        {box("grass", 8, 0, 16, 16), "(8, 0) is off the 16 pixel grid"},
        {line("grass", "0,160 48,144"), "must go 16 or 32 across"},
        {box("grass", 64, 64, 32, 16), "TestMap.tmx:3: grass: at (64, 64) it is one tile thick"},
        {box("BackgroundTree3", 0, 0, 500, 0), "cannot be stretched"},
        {line("CoinScript", "0,0 50,0", "row"), "a number is missing"},
        {line("CoinScript", "0,0 50,0", "every 0"), "cannot be laid"},
    };
    for (const auto& [object, message] : cases) {
        EXPECT_THAT([&] { compile(Floor + object); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

TEST(LayoutCheck, RefusesWhatWouldBreakTheLevel) {
    const std::string exit = box("ExitScript", 16, 0);
    const std::string hero = named("HeroScript", "right", 80);
    const std::string rest = box("GoldenCatScript", 300, 0) + box("CheckeredSpotScript", 560, 0);
    const std::string bell = named("BellScript", "bell_0", 400);
    const std::string sound = exit + hero + rest + bell;
    // A fault in the unspoilt layout would blur the cases below, which mostly start from it and go
    // wrong in one way, so the test ends here if there is one.
    ASSERT_THAT(checkLayout(compile(Floor, sound)), IsEmpty());

    const struct {
        std::string placed;
        std::string standing;
        const char* message;
        // Cases that give no name get this one. A name such as Map1_2 brings in the demands of
        // that level, which is why the same layout fails there with nothing else changed.
        const char* map = "TestMap";
    } cases[] = {
        {box("CoinScrip", 100, 50), sound, "TestMap.tmx:3: CoinScrip at (100, 50): the game knows no such symbol"},
        {"", exit + hero + bell, "no goal"},
        {"", exit + hero + bell, "exactly one GoldenCatScript"},
        {"", exit + named("HeroScript", "right", 48) + rest + bell, "would leave again at once"},
        {box("air", 48, 192, 16, 16), sound, "the walk in needs level floor"},
        {box("air", 480, 192, 16, 32), sound, "the bottom is open at (480, 208)"},
        {line("grass", "128,192 144,176") + box("wood", 144, 128, 32, 64), sound, "runs into a wall"},
        {"", exit + hero + rest, "exactly one BellScript named \"bell_0\""},
        {"", sound + named("KeyScript", "key_1", 200), "places no such thing in slot 1"},
        {box("CoinScript", 200, 192), sound, "buried"},
        {"", sound + box("BottleScript", 200, 0), "needs a ButterflyScript1"},
        {"", sound, "takes 24 DandelionFlowerScript, and there are 0", "Map1_2"},
        {"", sound, "needs one SecretSpotScript", "Map1_4"},
        {"", rest + exit + hero + named("SnowmanMinigameScript", "face_1", 200), "wears face 2", "Map4_9"},
        {"", sound, "needs at least 1 PandaScript1", "Map2_1"},
        {"", sound + box("DoorScript", 208, 0), "no place for a door"},
        {"", sound + named("GateScript", "gate_1_2", 208) + named("LeverLeftScript", "lever_1", 160), "can never open"},
        {box("YellowPlatformScript", 200, 100), sound, "YellowPlatformScript at (200, 100): needs a path"},
        {"", sound + named("GoatScript1", "path 400 500", 200), "GoatScript1 at (200, 176): needs a path"},
        {"<object type='YellowPlatformScript' name='path 0 50' x='1e30' y='100'/>\n", sound,
         "TestMap.tmx:3: YellowPlatformScript at (1e+30, 100): lies outside the map, which is 640 by 224 pixels"},
        {box("CoinScript", -100, 100, 50, 16), sound, "CoinScript at (-100, 100): lies outside the map"},
        {box("CoinScript", 300, 260), sound, "CoinScript at (300, 260): lies outside the map"},
    };
    for (const auto& [placed, standing, message, map] : cases) {
        // One slip can raise several messages, as the missing goal does, so the expected one need
        // only be among them. Places are the compiled ones: the goat set at y 0 is reported at
        // 176, where it stands.
        EXPECT_THAT(checkLayout(compile(Floor + placed, standing, map)), Contains(HasSubstr(message)));
    }
}

TEST(LayoutCheck, NamesWhatTheWorldMapDoesNotKnow) {
    const std::string file = projectLevelsFolder() / "LevelSelectionMap.tmx";
    const std::string map = readFile(file);
    const LayoutCompiler compiler = projectLayoutCompiler();
    const auto withPlaced = [&](const std::string& placed) {
        std::string edited = map;
        // Going in before the last closing tag, the object joins the last group of the real map.
        edited.insert(edited.rfind("</objectgroup>"), placed);
        return checkLayout(compiler.compile(parseTiledMap(edited, file)));
    };
    EXPECT_THAT(withPlaced(box("MapLakeTile3", 200, 160) + box("MapJungleTile19", 2600, 100)), IsEmpty());
    // Expecting exactly one message also proves that the rest of the map raises none.
    EXPECT_THAT(withPlaced(box("MapLakeTile8", 200, 160)),
                ElementsAre(HasSubstr("MapLakeTile8 at (200, 160): the world map knows no such symbol")));
    EXPECT_THAT(withPlaced(box("CoinScript", 200, 160, 0, 0, "level_99")),
                ElementsAre(HasSubstr("CoinScript at (200, 160): names no level")));
}

TEST(LayoutCheck, PassesEveryMapOfTheGame) {
    EXPECT_THAT(checkLayouts(projectLayoutCompiler(), projectLevelsFolder()), IsEmpty());
}

}  // namespace
