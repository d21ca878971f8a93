/*
 * Describes the scenery of the levels as constant data, without any state or logic. An entry names
 * its pictures by a prefix and, where needed, says how far they are shifted, how long each one
 * shows and whether the clip ends. The groups follow the way a decoration uses its clip: swaying,
 * looping, holding one variant, or glinting now and then. Where an entry has several clips, they
 * are told apart by their place in the list, counted from 1, so their order matters as much as
 * their contents.
 */
#pragma once

#include "sprites/sprite_def.hpp"

// What sways or flickers between two pictures.

inline constexpr SpriteDef DandelionFlowerDecorationSprite{
    .offset = {0, 1}, .clips = {{.prefix = "dandelionFlowerDecorationSpriteAnim_", .durations = {1, 1}}}};
// The shift of {0, 1}, shared by many plants and other standing things here, draws the picture one
// pixel lower than its position.
inline constexpr SpriteDef YellowDandelionFlowerDecorationSprite{
    .offset = {0, 1}, .clips = {{.prefix = "yellowDandelionFlowerDecorationSpriteAnim_", .durations = {1, 1}}}};
inline constexpr SpriteDef AshFlowerDecorationSprite{
    .offset = {0, 1}, .clips = {{.prefix = "ashFlowerDecorationSpriteAnim_", .durations = {1, 1}}}};
inline constexpr SpriteDef CandleDecorationSprite{
    .offset = {0, 1}, .clips = {{.prefix = "candleDecorationSpriteAnim_", .durations = {1, 1}}}};
inline constexpr SpriteDef SandCastleDecorationSprite{
    .offset = {0, 1}, .clips = {{.prefix = "sandCastleDecorationSpriteAnim_", .durations = {1, 1}}}};
inline constexpr SpriteDef RedFlowerDecorationSprite{
    .offset = {0, 1}, .clips = {{.prefix = "redFlowerDecorationSpriteAnim_", .durations = {1, 1}}}};
inline constexpr SpriteDef WaterPlantDecorationSprite{
    .offset = {0, 1}, .clips = {{.prefix = "waterPlantDecorationSpriteAnim_", .durations = {1, 1}}}};
inline constexpr SpriteDef DewDecorationSprite{.offset = {0, 1},
                                               .clips = {{.prefix = "dewDecorationSpriteAnim_", .durations = {1, 1}}}};
// From here to the grass no shift is given, as these pictures need no lowering by a pixel.
inline constexpr SpriteDef ComputerDecorationSprite{
    .clips = {{.prefix = "computerDecorationSpriteAnim_", .durations = {1, 1}}}};
inline constexpr SpriteDef TorchStandDecorationSprite{
    .clips = {{.prefix = "torchStandDecorationSpriteAnim_", .durations = {1, 1}}}};
inline constexpr SpriteDef TorchDecorationSprite{
    .clips = {{.prefix = "torchDecorationSpriteAnim_", .durations = {1, 1}}}};
// The exception in this group: six pictures of 0.2 seconds make a loop of 1.2 seconds. The count
// of frames and the list of durations both say six, and have to be changed together.
inline constexpr SpriteDef SteamDecorationSprite{
    .clips = {{.prefix = "steamDecorationSpriteAnim_", .durations = {0.2, 0.2, 0.2, 0.2, 0.2, 0.2}, .frames = 6}}};
inline constexpr SpriteDef ChimneyDecorationSprite{
    .clips = {{.prefix = "chimneyDecorationSpriteAnim_", .durations = {1, 1}}}};
inline constexpr SpriteDef ShopLightDecorationSprite{
    .clips = {{.prefix = "shopLightDecorationSpriteAnim_", .durations = {1, 1}}}};
// Two looks of grass, each a clip of its own that sways between two pictures. The digit before the
// underscore tells the looks apart, and the letter of the picture comes after it.
inline constexpr SpriteDef GreenGrassDecorationSprite{
    .clips = {{.prefix = "greenGrassDecorationSpriteAnim1_", .durations = {1, 1}},
              {.prefix = "greenGrassDecorationSpriteAnim2_", .durations = {1, 1}}}};
inline constexpr SpriteDef SnowGrassDecorationSprite{
    .clips = {{.prefix = "snowGrassDecorationSpriteAnim1_", .durations = {1, 1}},
              {.prefix = "snowGrassDecorationSpriteAnim2_", .durations = {1, 1}}}};
// One clip for each size, from small to big. The big cactus has a shift of its own, 10 pixels
// further down, which the other two must not get; so it stands on the clip and not on the sprite.
inline constexpr SpriteDef CactusDecorationSprite{
    .offset = {0, 1},
    .clips = {{.prefix = "smallCactusDecorationSpriteAnim_", .durations = {1, 1}},
              {.prefix = "mediumCactusDecorationSpriteAnim_", .durations = {1, 1}},
              {.prefix = "bigCactusDecorationSpriteAnim_", .durations = {1, 1}, .offset = {0, 10}}}};

// What stands still, or loops quickly.

inline constexpr SpriteDef FlowerBaseDecorationSprite{.offset = {0, 1},
                                                      .clips = {{.prefix = "flowerBaseDecorationSpriteAnim_"}}};
// Shifted like the unburned base, so that one can stand in the other's place without a jump.
inline constexpr SpriteDef BurnedFlowerBaseDecorationSprite{
    .offset = {0, 1}, .clips = {{.prefix = "burnedFlowerBaseDecorationSpriteAnim_"}}};
inline constexpr SpriteDef CandleOffDecorationSprite{.offset = {0, 1},
                                                     .clips = {{.prefix = "candleOffDecorationSpriteAnim_"}}};
inline constexpr SpriteDef SnowFlowerBaseDecorationSprite{.offset = {0, 1},
                                                          .clips = {{.prefix = "snowFlowerBaseDecorationSpriteAnim_"}}};
// The count is fixed at four, although no timing is given for the pictures.
inline constexpr SpriteDef OutsideBoneDecorationSprite{
    .offset = {0, 1}, .clips = {{.prefix = "canyonOutsideBoneDecorationSpriteAnim_", .frames = 4}}};
// Some prefixes here, such as this one, are written with underscores throughout. They have to
// match the names of the pictures exactly, so they cannot be brought into one style without
// renaming those too.
inline constexpr SpriteDef WoodHoleDecorationSprite{.clips = {{.prefix = "wood_hole_"}}};
inline constexpr SpriteDef GrassFenceDecorationSprite{.clips = {{.prefix = "grassFenceDecorationSpriteAnim_"}}};
inline constexpr SpriteDef WoodSignDecorationSprite{.clips = {{.prefix = "woodSignDecorationSpriteAnim_"}}};
inline constexpr SpriteDef StockFishDecorationSprite{.clips = {{.prefix = "stockFishDecorationSpriteAnim_"}}};
inline constexpr SpriteDef SkullDecorationSprite{.clips = {{.prefix = "skullDecorationSpriteAnim_"}}};
/// Only English games show the banner.
inline constexpr SpriteDef ShopBannerDecorationSprite{.offset = {-32, 0},
                                                      .clips = {{.prefix = "shopBannerDecorationSprite_en"}}};
// Shifted one pixel up, where most of the shifted plants go one down.
inline constexpr SpriteDef GrassRootDecorationSprite{.offset = {0, -1},
                                                     .clips = {{.prefix = "grass_root_", .end = ClipEnd::Once}}};
// The prefix already ends in the letter of a picture, which narrows the clip to that single one.
inline constexpr SpriteDef SmallRockIcycleDecorationSprite{
    .clips = {{.prefix = "rockSmallIcycleDecorationSpriteAnim_a", .end = ClipEnd::Once}}};
inline constexpr SpriteDef TreePaperDecorationSprite{.clips = {{.prefix = "tree_paper_", .end = ClipEnd::Once}}};
inline constexpr SpriteDef SnowDecorationSprite{
    .clips = {{.prefix = "snowDecorationSpriteAnim_", .end = ClipEnd::Once}}};
// The first clip is the long light and the second the short one. At 5 pictures a second each shows
// for 0.2 seconds, and the number of pictures is left open.
inline constexpr SpriteDef SeaLightDecorationSprite{
    .clips = {{.prefix = "seaLightDecorationSpriteAnim_", .fps = 5},
              {.prefix = "seaLightShortDecorationSpriteAnim_", .fps = 5}}};

// Sets of variants, of which a decoration holds one.

inline constexpr SpriteDef RockIcicleDecorationSprite{
    .clips = {{.prefix = "rockIcicleDecorationAnim_", .end = ClipEnd::Once, .frames = 2}}};
// In this group `frames` is the number of variants and not the length of an animation. A variant
// is chosen by its number, so taking a picture away or changing the order alters scenery that is
// already placed.
inline constexpr SpriteDef BluePotDecorationSprite{
    .clips = {{.prefix = "bluePotDecorationSpriteAnim_", .end = ClipEnd::Once, .frames = 2}}};
inline constexpr SpriteDef GreenPotDecorationSprite{
    .clips = {{.prefix = "greenPotDecorationSpriteAnim_", .end = ClipEnd::Once, .frames = 2}}};
inline constexpr SpriteDef CastleBrickDecorationSprite{
    .clips = {{.prefix = "castleBrickDecorationSpriteAnim_", .end = ClipEnd::Once, .frames = 2}}};
inline constexpr SpriteDef CanyonBoneDecorationSprite{
    .clips = {{.prefix = "canyonBoneDecorationSpriteAnim_", .end = ClipEnd::Once, .frames = 2}}};
inline constexpr SpriteDef CanyonRockDecorationSprite{
    .clips = {{.prefix = "canyonRockDecorationSpriteAnim_", .end = ClipEnd::Once, .frames = 2}}};
// Three variants, where the sets above have two; a number that fits here can be out of range
// there.
inline constexpr SpriteDef IceDecorationSprite{
    .clips = {{.prefix = "iceDecorationSpriteAnim_", .end = ClipEnd::Once, .frames = 3}}};
inline constexpr SpriteDef LavaRockDecorationSprite{
    .clips = {{.prefix = "lavaRockDecorationSpriteAnim_", .end = ClipEnd::Once, .frames = 3}}};
inline constexpr SpriteDef GrassRockDecorationSprite{
    .clips = {{.prefix = "grass_rock_", .end = ClipEnd::Once, .frames = 3}}};
inline constexpr SpriteDef TreeRopeDecorationSprite{
    .clips = {{.prefix = "tree_rope_", .end = ClipEnd::Once, .frames = 3}}};
inline constexpr SpriteDef WoodLeafDecorationSprite{
    .clips = {{.prefix = "woodLeafDecorationSpriteAnim_", .end = ClipEnd::Once, .frames = 4}}};
inline constexpr SpriteDef JungleLeafDecorationSprite{
    .clips = {{.prefix = "jungleLeafDecorationSpriteAnim_", .end = ClipEnd::Once, .frames = 4}}};
inline constexpr SpriteDef NuggetsDecorationSprite{
    .clips = {{.prefix = "nuggetDecorationSpriteAnim_", .end = ClipEnd::Once, .frames = 6}}};
// The four spike sets, for grass, snow, lava and temple, all hold two variants, so a number chosen
// for one of them is in range for the others.
inline constexpr SpriteDef GrassSpikeDecorationSprite{
    .clips = {{.prefix = "grass_spike_", .end = ClipEnd::Once, .frames = 2}}};
inline constexpr SpriteDef SnowSpikeDecorationSprite{
    .clips = {{.prefix = "snow_spike_", .end = ClipEnd::Once, .frames = 2}}};
inline constexpr SpriteDef LavaSpikeDecorationSprite{
    .clips = {{.prefix = "lava_spike_", .end = ClipEnd::Once, .frames = 2}}};
inline constexpr SpriteDef TempleSpikeDecorationSprite{
    .clips = {{.prefix = "temple_spike_", .end = ClipEnd::Once, .frames = 2}}};
// The shells are shifted by half of 16 pixels each way, which puts the middle of a 16-pixel
// picture on the decoration's position. The three shell sets share this shift and the count of
// four.
inline constexpr SpriteDef SeaShellDecorationSprite{
    .offset = {-8, -8}, .clips = {{.prefix = "seaShellDecorationSpriteAnim_", .end = ClipEnd::Once, .frames = 4}}};
inline constexpr SpriteDef SeaShellOutsideDecorationSprite{
    .offset = {-8, -8},
    .clips = {{.prefix = "seaShellOutsideDecorationSpriteAnim_", .end = ClipEnd::Once, .frames = 4}}};
inline constexpr SpriteDef TempleShellDecorationSprite{
    .offset = {-8, -8},
    .clips = {{.prefix = "templeShellOutsideDecorationSpriteAnim_", .end = ClipEnd::Once, .frames = 4}}};

// What rests on its first picture, glints, and is then played again.

inline constexpr SpriteDef SmallIcycleDecorationSprite{
    .clips = {{.prefix = "smallIcycleDecorationSpriteAnim_", .durations = {1, 0.1, 0.1, 0.1}, .end = ClipEnd::Once}}};
// Three kinds of crystal, one clip each, all with the same timing: a second at rest and then three
// pictures of 0.1, so 1.3 seconds in all. Since the clip ends instead of looping, the next glint
// comes only when it is started again.
inline constexpr SpriteDef CrystalDecorationSprite{
    .offset = {0, 7},
    .clips = {{.prefix = "crystalDecoration1SpriteAnim_", .durations = {1, 0.1, 0.1, 0.1}, .end = ClipEnd::Once},
              {.prefix = "crystalDecoration2SpriteAnim_", .durations = {1, 0.1, 0.1, 0.1}, .end = ClipEnd::Once},
              {.prefix = "crystalDecoration3SpriteAnim", .durations = {1, 0.1, 0.1, 0.1}, .end = ClipEnd::Once}}};
// Has the timing of the other crystals, but is drawn 12 pixels to the left of its position and 19
// above it.
inline constexpr SpriteDef WallCrystalDecorationSprite{
    .offset = {-12, -19},
    .clips = {{.prefix = "wallCrystalDecorationSpriteAnim_", .durations = {1, 0.1, 0.1, 0.1}, .end = ClipEnd::Once}}};
// Only the first of the three glows has a name. The others follow it in the list, so they are
// reached by counting on: `FirstGlow` is 2, and the third glow is 2 + 2 = 4.
enum class MinecartClip { Still = 1, FirstGlow };
// The glows must stay together and last, or counting on from `FirstGlow` would reach the wrong
// clip. Each picture of the still cart has 0.2 seconds, and those of a glow 0.1.
inline constexpr SpriteDef MinecartDecorationSprite{
    .clips = {{.prefix = "minecartDecorationSpriteStandAnim_a", .durations = {0.2}, .end = ClipEnd::Once},
              {.prefix = "minecartDecorationSpriteGlow1Anim_", .durations = {0.1}, .end = ClipEnd::Once},
              {.prefix = "minecartDecorationSpriteGlow2Anim_", .durations = {0.1}, .end = ClipEnd::Once},
              {.prefix = "minecartDecorationSpriteGlow3Anim_", .durations = {0.1}, .end = ClipEnd::Once}}};

// Snowmen. Those of the memory game wear one of eight faces.

enum class SnowmanClip { Standing = 1, Blown };
// The shift applies to both clips, so the snowman does not jump when it is blown apart.
inline constexpr SpriteDef SnowmanDecorationSprite{
    .offset = {0, 1},
    .clips = {{.prefix = "snowmanDecorationSpriteStandAnim_", .durations = {1, 1}},
              {.prefix = "snowmanDecorationSpriteDestroyAnim_"}}};
// The first clip holds the eight faces, of which one is shown, so its count must stay at eight.
// The second uses the same pictures as the ordinary snowman's destruction. The two clips need
// different shifts, so each has its own: {0, 1} repeats what the ordinary snowman has for the
// whole sprite, and {-8, -7} places the faces. `SnowmanClip` fits both sprites, as standing comes
// first and blown second.
inline constexpr SpriteDef SnowmanMinigameDecorationSprite{
    .clips = {{.prefix = "snowmanMinigameDecorationSpriteAnim_", .offset = {-8, -7}, .frames = 8},
              {.prefix = "snowmanDecorationSpriteDestroyAnim_", .offset = {0, 1}}}};
