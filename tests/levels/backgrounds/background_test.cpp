/*
 * Checks the scenery around a level: sky colours, backdrops, weather particles and tiles. Most
 * tests set a level number, start a small flat layout, step it and then search the layers of the
 * world for images of a given picture. Because the search adds up the positions of nested layers,
 * the boxes can be compared with plain screen coordinates. Particles are counted by their sprite
 * definition in the manager that owns them.
 */
#include <set>

#include "display/image.hpp"
#include "levels/backgrounds/backdrop_symbols.hpp"
#include "levels/backgrounds/backgrounds_manager.hpp"
#include "levels/backgrounds/elements/background_element.hpp"
#include "levels/backgrounds/tile_types.hpp"
#include "levels/tile_symbols.hpp"
#include "support/level_test.hpp"
#include "support/particles.hpp"

namespace {

/// Visits the images of that picture under a node, back to front, with the origin of the layer that holds each.
void forEachImageOf(const Picture& picture, const Container& layer, const auto& visit, Point origin = {}) {
    // Children are visited in their order in the layer, and a nested container is searched as soon
    // as it is met, which keeps the result back to front. The position of the layer passed in
    // first is not added; only those of the containers inside it are.
    layer.forEachChild([&](const Node& child) {
        if (const auto* inner = dynamic_cast<const Container*>(&child))
            forEachImageOf(picture, *inner, visit, origin + inner->position());
        const auto* image = dynamic_cast<const Image*>(&child);
        // Frames are compared by address, so an image counts only if it shows the very frame
        // object that the picture refers to.
        if (image && &image->picture() == &picture.frame()) visit(*image, origin);
    });
}

/// Where the pictures of that name under a node are, in game pixels of the screen, back to front.
std::vector<Rect> boxesOf(const Picture& picture, const Container& layer) {
    std::vector<Rect> boxes;
    forEachImageOf(picture, layer, [&](const Image& image, Point origin) {
        boxes.push_back(image.bounds().moved(origin.x, origin.y));
    });
    return boxes;
}

class BackgroundTest : public LevelTest {
protected:
    void enter(int number, LayoutClip layout = TestLayout::flat()) {
        // Set before the start, because the level takes its world and sky from this number.
        Utils.CurrentLevel = number;
        start(std::move(layout));
    }

    std::size_t count(const SpriteDef& kind) const {
        // Looks only among the background's own particles; those of the level's
        // topParticlesManager are not counted.
        return particlesOf(level->backgroundsManager->background.particles(), kind).size();
    }
};

TEST_F(BackgroundTest, TheLevelPicksTheWorldAndItsSky) {
    const struct {
        int level;
        int chapter;
        Color sky;
    } cases[] = {{8, 1, 0x97D5ED},  {9, 2, 0x97D5ED},  {21, 3, 0xC4EABE}, {22, 3, 0x694639},
                 {23, 3, 0x694639}, {24, 3, 0x694639}, {51, 3, 0xC4EABE}, {55, 3, 0xC4EABE},
                 {30, 4, 0x2970CC}, {52, 4, 0xC2C3C7}, {48, 6, 0x454545}, {54, 6, 0xC4EABE}};
    // Only the level number is set, so the chapter has to come out of starting the level. It does
    // not grow with the number: 48 belongs to chapter 6, but 51 to chapter 3.
    for (const auto& [number, chapter, sky] : cases) {
        enter(number);
        EXPECT_EQ(Utils.CurrentChapter, chapter) << number;
        EXPECT_EQ(stage.clearColor, sky) << number;
    }
}

TEST_F(BackgroundTest, TheVolcanoPulsesEveryEightyFrames) {
    for (int number : {39, 40}) {
        enter(number);
        int frame = 0;
        // The frames sit on both sides of a change of colour: 15 and 16, 55 and 56, 79 and 80.
        // Frame 96 is 16 + 80 and must look like frame 16 again.
        for (const auto& [until, sky] : {std::pair<int, Color>{15, 0xFF004D},
                                         {16, 0xBF1350},
                                         {55, 0x454545},
                                         {56, 0x62354C},
                                         {79, 0xBF1350},
                                         {80, 0xFF004D},
                                         {96, 0xBF1350}}) {
            // The exchange returns the frame reached so far and stores the new one, so the rows
            // give absolute frames while step gets the difference: 15, then 1, then 39.
            step(until - std::exchange(frame, until));
            EXPECT_EQ(stage.clearColor, sky) << number << " frame " << until;
        }
    }
}

TEST_F(BackgroundTest, CloudsSpanTheScreenHoweverLongTheyDrift) {
    for (const auto& [number, cloud] : {std::pair{9, "sea_cloud_2"_background}, {33, "lava_cloud_1"_background}}) {
        enter(number);
        for (int frame = 0; frame < 1200; frame += 7, step(7)) {
            double covered = 0;
            for (const Rect& box : boxesOf(cloud, *Utils.backgroundWorld)) {
                // The widths are summed, so a gap between clouds makes the total too small and an
                // overlap makes it too large. Parts beyond the sides of the screen are cut off
                // first.
                covered += box.intersection({0, -100, 1.0 * Utils.WIDTH, 400}).width;
            }
            ASSERT_EQ(covered, Utils.WIDTH) << "level " << number << ", frame " << frame;
        }
    }
}

TEST_F(BackgroundTest, TheSmallSeaCloudsStandAtHeightsOfTheirOwn) {
    enter(9);
    // The set drops equal heights, so its size is the number of different ones, and being sorted
    // it has the least at its beginning and the greatest at its end.
    std::set<double> heights;
    for (const Rect& box : boxesOf("sea_cloud_2"_background, *Utils.backgroundWorld)) heights.insert(box.y);
    EXPECT_GE(heights.size(), 4u);
    EXPECT_GE(*heights.begin(), 32);
    EXPECT_LE(*heights.rbegin(), 62);
}

TEST_F(BackgroundTest, FarPicturesLagAndOnlyFillsStretch) {
    enter(1, TestLayout::flat()
                 .add({"BackgroundTree11", "", 200, 10, 50, 60})
                 .add({.symbolClass = "BackgroundBush1", .x = 200, .y = 10, .width = 99, .height = 99, .a = -1}));
    camera().x = 101;
    camera().y = 4;
    // The camera was moved by hand and no frame is run, so the layers have to be told to take up
    // its new position.
    level->updateScreenPositions();

    // The camera's 101 pixels shift the tree by only 80, from 200 to 120, but the bush by all 101,
    // to 99. Vertically both follow in full: 10 - 4 = 6. The tree is stretched to the 50 x 60 of
    // its record.
    EXPECT_EQ(boxesOf("background_tree_3"_background, *Utils.backgroundWorld).at(0), (Rect{120, 6, 50, 60}));
    const Image bush("bush_1"_background.frame());
    // The bush ignores the 99 x 99 of its record and keeps the size of its picture. With a = -1 it
    // is mirrored about its x, so 99 is its right edge.
    EXPECT_EQ(boxesOf("bush_1"_background, *Utils.backgroundWorld).at(0),
              (Rect{99 - bush.width(), 6, bush.width(), bush.height()}));
}

TEST_F(BackgroundTest, AShaftOfLightFlickers) {
    BackgroundElement light(*findBackdropSymbol("BackgroundLight1"), {});
    // The light is updated before each check. The third update brings the first change, and from
    // then on a value lasts for three updates.
    for (const double alpha : {1.0, 1.0, 0.4, 0.4, 0.4, 0.2, 0.2, 0.2, 0.4}) {
        light.update();
        EXPECT_EQ(light.alpha(), alpha);
    }
}

TEST_F(BackgroundTest, OnlyTheLightsOfABackdropChange) {
    enter(1, TestLayout::flat()
                 .add({"BackgroundLight1", "", 200, 10, 50, 60})
                 .add({"BackgroundTree11", "", 300, 10, 50, 60}));
    const auto alphasOf = [](std::string_view symbol) {
        std::vector<double> alphas;
        const Picture picture{Atlas::Background, findBackdropSymbol(symbol)->frame};
        forEachImageOf(picture, *Utils.backgroundWorld,
                       [&](const Image& image, Point) { alphas.push_back(image.alpha()); });
        return alphas;
    };
    std::set<double> light, tree;
    // Twelve frames are enough for the flicker to show both 0.4 and 0.2, which it reaches by its
    // sixth update.
    for (int frame = 0; frame < 12; ++frame, step()) {
        for (const double alpha : alphasOf("BackgroundLight1")) light.insert(alpha);
        for (const double alpha : alphasOf("BackgroundTree11")) tree.insert(alpha);
    }
    EXPECT_TRUE(light.contains(0.2) && light.contains(0.4));
    // The comparison with a set of one value also fails if the tree was not found at all, since
    // the set would then be empty.
    EXPECT_EQ(tree, (std::set<double>{1.0}));
}

TEST_F(BackgroundTest, AHeadPoundShakesLooseWhatTheWorldHasOverhead) {
    // The bounds are inclusive, so 0 and 0 demand that nothing falls. Levels 1 and 46 are checked
    // for the same leaves, 17 and 22 for the same rocks.
    const struct {
        int level;
        const SpriteDef& kind;
        std::size_t least;
        std::size_t most;
    } cases[] = {{1, GreenLeafBackgroundParticleSprite, 8, 12},
                 {46, GreenLeafBackgroundParticleSprite, 0, 0},
                 {17, RockBackgroundParticleSprite, 8, 12},
                 {22, RockBackgroundParticleSprite, 0, 0}};
    for (const auto& row : cases) {
        enter(row.level);
        level->headPound();
        EXPECT_GE(count(row.kind), row.least) << row.level;
        EXPECT_LE(count(row.kind), row.most) << row.level;
        // What was shaken loose must also disappear again, within 600 frames.
        stepUntil([&] { return count(row.kind) == 0; }, 600);
    }
    enter(9);
    level->headPound();
    // The bubbles are looked for in the level's topParticlesManager, which count does not search.
    EXPECT_GE(particlesOf(*level->topParticlesManager, WaterBubbleParticleSprite).size(), 8u);
}

TEST_F(BackgroundTest, AnAreaGivesOffItsWorldsWeather) {
    const LayoutClip layout = TestLayout::flat().add({"ParticlesArea", "", 50, 100, 100, 16});
    for (const auto& [number, kind] : {std::pair{1, &GreenLeafBackgroundParticleSprite},
                                       {25, &SnowBackgroundParticleSprite},
                                       {33, &FireAmberBackgroundParticleSprite}}) {
        enter(number, layout);
        // The first particle is due within 38 frames and the second 7 to 26 frames later. The
        // exact counts also require that the first is still there when the second appears.
        stepUntil([&] { return count(*kind) == 1; }, 38);
        EXPECT_GE(stepUntil([&] { return count(*kind) == 2; }, 26), 7);
    }
}

TEST_F(BackgroundTest, ARockfallWaitsUntilItIsNearTheView) {
    enter(22, TestLayout::flat(100).add({"ParticlesArea", "", 1200, 0, 100, 100}));
    // The area lies at x = 1200, far from where the cat starts, and must stay quiet for a whole 60
    // frames.
    for (int frame = 0; frame < 60; ++frame, step()) ASSERT_EQ(count(RockBackgroundParticleSprite), 0u);

    // Moving the cat brings the view along, and the rocks then have 31 frames to begin. The
    // shaking of the camera belongs to the fall.
    placeHero(1200, hero().yPos);
    stepUntil([&] { return count(RockBackgroundParticleSprite) > 0; }, 31);
    EXPECT_TRUE(camera().isShaking());
}

TEST_F(BackgroundTest, TilesStretchUnlessTheyAreFlipped) {
    enter(1);
    const auto boxOf = [](const TileRecord& record, const Picture& picture) {
        // The tiles live until the lambda returns. The next call reads the first box on the same
        // layer, so the images of the previous tile have to be gone by then.
        const Tiles tiles({&record, 1});
        return boxesOf(picture, *Utils.topWorld).at(0);
    };
    // Halves are rounded upwards on both sides of zero: 10.5 becomes 11 and -10.5 becomes -10.
    EXPECT_EQ(boxOf({0, 10.5, -10.5, 32, 48}, "grass_tile_1"_sprites), (Rect{11, -10, 32, 48}));
    // Flipped both ways, the tile reaches left and up from its point and keeps its own size of 16
    // x 16 instead of 32 x 48: 100 - 16 = 84 and 50 - 16 = 34.
    EXPECT_EQ(boxOf({0, 100, 50, 32, 48, 1, 1}, "grass_tile_1"_sprites), (Rect{84, 34, 16, 16}));

    // Type 8 is a mirror image already, and ends at its cell's right edge.
    const Rect slope = Image("grass_tile_8"_sprites.frame()).bounds();
    for (const double flipped : {0, 1}) {
        // The cell runs from 100 to 116, so the picture starts at 116 less its width, whether the
        // record is flipped or not.
        EXPECT_EQ(boxOf({8, 100, 50, slope.width, slope.height, flipped}, "grass_tile_8"_sprites),
                  slope.moved(116 - slope.width, 50));
    }
}

TEST_F(BackgroundTest, OneQuarterMakesAWholeOrnamentBehindTheEntities) {
    enter(1);
    // The second record has an id beyond the range of 0 to 319 that the next test looks up. It
    // must not keep the first from being drawn.
    const TileRecord records[] = {{44, 200, 100, 64, 64}, {999}};
    const Tiles tiles(records);
    // The quarters go clockwise from the top left, and four of 32 x 32 fill the 64 x 64 of the
    // record.
    EXPECT_EQ(boxesOf("wood_tile_22"_sprites, *Utils.backWorld),
              (std::vector<Rect>{{200, 100, 32, 32}, {232, 100, 32, 32}, {232, 132, 32, 32}, {200, 132, 32, 32}}));
}

TEST_F(BackgroundTest, EveryTileOfTheLayoutsIdsHasAPictureOnItsLayer) {
    for (int type = 0; type < 320; ++type) EXPECT_TRUE(findTileType(type)) << type;

    // Some pictures serve two types, on either layer; their symbols keep their ids.
    enter(1);
    // The first two rows share one picture but differ in id and layer, so neither can be worked
    // out from the picture.
    const struct {
        const char* symbol;
        int type;
        Picture picture;
        const Container* layer;
    } cases[] = {
        {"WaterTile24", 112, "water_tile_24"_sprites, Utils.backWorld},
        {"IceTile6", 175, "water_tile_24"_sprites, Utils.topWorld},
        {"TempleTile8", 299, "temple_tile_8"_sprites, Utils.topWorld},
        {"TempleTile9", 300, "temple_tile_9"_sprites, Utils.topWorld},
    };
    for (const auto& [symbol, type, picture, layer] : cases) {
        EXPECT_EQ(getTileId(symbol), type);
        const TileRecord record{type, 40, 60, 16, 16};
        const Tiles tiles({&record, 1});
        // Only the expected layer is searched, so a tile that landed on the other one counts as 0.
        EXPECT_EQ(boxesOf(picture, *layer).size(), 1U) << symbol;
    }
}

}  // namespace
