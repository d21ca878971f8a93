/*
 * Describes as data how decorations look, so that a plain prop needs a table row and no class of
 * its own. Decoration's constructor finds the row by type and applies it to the record, whose
 * width and height mean different things from row to row: a picture number, a clip number, a
 * starting frame or a mirror flag. DecorationsManager uses the same lookup to skip records whose
 * type has no row. Types with behaviour of their own still take their sprite and layer from here.
 */
#pragma once

#include "levels/script_types.hpp"
#include "sprites/decorations/decoration_sprites.hpp"

/// How a type of decoration is shown, and what the fields of its record mean.
struct DecorationKind {
    // Back, Entities and Top stand for Utils.backWorld, Utils.world and Utils.topWorld. The
    // mapping in layerOf sends whatever is neither Back nor Entities to the top, so a new layer
    // needs a branch there as well.
    enum class Layer { Back, Entities, Top };
    /// What the record's `width` picks: a picture to hold or a clip to play, counted from 0 or from 1.
    /// A pair is a standing picture and the blown one after it.
    enum class Variant { Single, PictureFrom0, PictureFrom1, PicturePair, ClipFrom0, ClipFrom1 };
    /// Where the clip starts, so that neighbours do not move as one.
    enum class Start { First, ByColumn, ByPixel, Wave, ByWidth };
    /// Which field of the record is the mirror flag.
    enum class Mirror { Never, InWidth, InHeight, HangsByWidth };

    // The key of the row. The lookup stops at the first match, so a second row for the same type
    // would never be used.
    DecorationType type;
    // Points at a sprite definition that the row does not own; the constructor dereferences it
    // unchecked, so each row has to name one.
    const SpriteDef* sprite;
    Layer layer = Layer::Top;
    // Single leaves the sprite as it was built and frees `width` for another use, such as a mirror
    // flag. The others cut `width` down to a whole number: 2.0 shows picture 3 under PictureFrom0,
    // but picture 2 under PictureFrom1.
    Variant variant = Variant::Single;
    // Applied after the variant, to the clip that the variant has selected. ByColumn and ByPixel
    // start at frame 2 for an even number and at frame 1 for an odd one; ByWidth takes the frame
    // from the record, so that a width of 0 starts at frame 1.
    Start start = Start::First;
    // The flag counts as set only when the field is exactly 1. A row whose variant reads `width`
    // has to keep its flag in `height`, or picking number 1 would also mirror the prop.
    // HangsByWidth flips top to bottom, the others left to right.
    Mirror mirror = Mirror::Never;
    /// How far below its record it stands.
    int drop = 0;
};

namespace DecorationTable {

using enum DecorationKind::Layer;
using enum DecorationKind::Variant;
using enum DecorationKind::Start;
using enum DecorationKind::Mirror;

// Fields left out take the defaults above: top layer, single picture, first frame, never mirrored,
// no drop. Those given must follow the order of their declaration, as designated initializers
// require. A GreenGrass record with width 2 and height 1 plays clip 3, mirrored, from a frame that
// depends on its x. A Candle record at y 100 stands at 108. SandCastle and OutsideBone need
// PicturePair, because BlownDecoration shows their blown state by moving on one picture.
inline constexpr DecorationKind Rows[] = {
    {.type = DecorationType::RedFlower, .sprite = &RedFlowerDecorationSprite, .start = ByColumn},
    {.type = DecorationType::GrassRock, .sprite = &GrassRockDecorationSprite, .variant = PictureFrom0},
    {.type = DecorationType::GreenGrass,
     .sprite = &GreenGrassDecorationSprite,
     .variant = ClipFrom0,
     .start = ByPixel,
     .mirror = InHeight},
    {.type = DecorationType::GrassFence, .sprite = &GrassFenceDecorationSprite, .layer = Back, .mirror = InHeight},
    {.type = DecorationType::FlowerBase, .sprite = &FlowerBaseDecorationSprite},
    {.type = DecorationType::GrassSpike,
     .sprite = &GrassSpikeDecorationSprite,
     .layer = Back,
     .variant = PictureFrom1,
     .mirror = InHeight},
    {.type = DecorationType::GrassRoot, .sprite = &GrassRootDecorationSprite, .mirror = InWidth},
    {.type = DecorationType::DandelionFlower, .sprite = &DandelionFlowerDecorationSprite, .start = ByColumn},
    {.type = DecorationType::WoodHole, .sprite = &WoodHoleDecorationSprite},
    {.type = DecorationType::WoodLeaf, .sprite = &WoodLeafDecorationSprite, .variant = PictureFrom0},
    {.type = DecorationType::Dew, .sprite = &DewDecorationSprite, .start = ByColumn, .mirror = HangsByWidth},
    {.type = DecorationType::GreenPot, .sprite = &GreenPotDecorationSprite, .layer = Back, .variant = PictureFrom0},
    {.type = DecorationType::TreeRope, .sprite = &TreeRopeDecorationSprite, .variant = PictureFrom0},
    {.type = DecorationType::TreePaper, .sprite = &TreePaperDecorationSprite},
    {.type = DecorationType::WoodSign, .sprite = &WoodSignDecorationSprite},
    {.type = DecorationType::WaterPlant, .sprite = &WaterPlantDecorationSprite},
    {.type = DecorationType::SeaShell, .sprite = &SeaShellDecorationSprite, .variant = PictureFrom1},
    {.type = DecorationType::SeaLight,
     .sprite = &SeaLightDecorationSprite,
     .layer = Back,
     .variant = ClipFrom1,
     .start = Wave},
    {.type = DecorationType::SeaShellOutside, .sprite = &SeaShellOutsideDecorationSprite, .variant = PictureFrom1},
    {.type = DecorationType::SandCastle, .sprite = &SandCastleDecorationSprite, .variant = PicturePair},
    {.type = DecorationType::BluePot, .sprite = &BluePotDecorationSprite, .layer = Back, .variant = PictureFrom0},
    {.type = DecorationType::Chimney, .sprite = &ChimneyDecorationSprite, .mirror = InWidth},
    {.type = DecorationType::StockFish, .sprite = &StockFishDecorationSprite},
    {.type = DecorationType::Nuggets, .sprite = &NuggetsDecorationSprite, .variant = PictureFrom0},
    {.type = DecorationType::Cactus, .sprite = &CactusDecorationSprite, .variant = ClipFrom0, .start = ByColumn},
    {.type = DecorationType::CanyonRock, .sprite = &CanyonRockDecorationSprite, .layer = Back, .variant = PictureFrom0},
    {.type = DecorationType::Torch, .sprite = &TorchDecorationSprite, .layer = Back},
    {.type = DecorationType::CanyonBone, .sprite = &CanyonBoneDecorationSprite, .variant = PictureFrom0},
    {.type = DecorationType::OutsideBone, .sprite = &OutsideBoneDecorationSprite, .variant = PicturePair},
    {.type = DecorationType::Minecart, .sprite = &MinecartDecorationSprite},
    {.type = DecorationType::Skull, .sprite = &SkullDecorationSprite, .layer = Entities, .mirror = InWidth},
    {.type = DecorationType::Snowman, .sprite = &SnowmanDecorationSprite, .start = ByColumn},
    {.type = DecorationType::Ice, .sprite = &IceDecorationSprite, .variant = PictureFrom0},
    {.type = DecorationType::Snow, .sprite = &SnowDecorationSprite},
    {.type = DecorationType::SmallIcycle, .sprite = &SmallIcycleDecorationSprite},
    {.type = DecorationType::SnowFlowerBase, .sprite = &SnowFlowerBaseDecorationSprite},
    {.type = DecorationType::SnowSpike,
     .sprite = &SnowSpikeDecorationSprite,
     .layer = Back,
     .variant = PictureFrom1,
     .mirror = InHeight},
    {.type = DecorationType::SnowGrass,
     .sprite = &SnowGrassDecorationSprite,
     .variant = ClipFrom0,
     .start = ByPixel,
     .mirror = InHeight},
    {.type = DecorationType::TorchStand, .sprite = &TorchStandDecorationSprite, .layer = Back},
    {.type = DecorationType::Crystal, .sprite = &CrystalDecorationSprite, .variant = ClipFrom1},
    {.type = DecorationType::WallCrystal, .sprite = &WallCrystalDecorationSprite, .layer = Back},
    {.type = DecorationType::Steam, .sprite = &SteamDecorationSprite, .layer = Back, .start = ByPixel},
    {.type = DecorationType::BurnedFlowerBase, .sprite = &BurnedFlowerBaseDecorationSprite},
    {.type = DecorationType::LavaSpike,
     .sprite = &LavaSpikeDecorationSprite,
     .layer = Back,
     .variant = PictureFrom1,
     .mirror = InHeight},
    {.type = DecorationType::LavaRock, .sprite = &LavaRockDecorationSprite, .variant = PictureFrom0},
    {.type = DecorationType::AshFlower, .sprite = &AshFlowerDecorationSprite, .start = ByColumn},
    {.type = DecorationType::CastleBrick, .sprite = &CastleBrickDecorationSprite, .variant = PictureFrom0},
    {.type = DecorationType::RockIcicle, .sprite = &RockIcicleDecorationSprite, .variant = PictureFrom0},
    {.type = DecorationType::JungleLeaf, .sprite = &JungleLeafDecorationSprite, .variant = PictureFrom0},
    {.type = DecorationType::YellowDandelionFlower,
     .sprite = &YellowDandelionFlowerDecorationSprite,
     .start = ByColumn},
    {.type = DecorationType::Computer, .sprite = &ComputerDecorationSprite, .layer = Entities},
    {.type = DecorationType::TempleShell, .sprite = &TempleShellDecorationSprite, .variant = PictureFrom1},
    {.type = DecorationType::Candle, .sprite = &CandleDecorationSprite, .start = ByColumn, .drop = 8},
    {.type = DecorationType::TempleSpike,
     .sprite = &TempleSpikeDecorationSprite,
     .layer = Back,
     .variant = PictureFrom1,
     .mirror = InHeight},
    {.type = DecorationType::SmallRockIcycle, .sprite = &SmallRockIcycleDecorationSprite},
    {.type = DecorationType::ShopLight, .sprite = &ShopLightDecorationSprite, .start = ByWidth},
    {.type = DecorationType::ShopBanner, .sprite = &ShopBannerDecorationSprite},
    {.type = DecorationType::SnowmanMinigame, .sprite = &SnowmanMinigameDecorationSprite, .variant = PictureFrom1},
};

}  // namespace DecorationTable

/// Null for a number that is no type.
constexpr const DecorationKind* findDecorationKind(DecorationType type) {
    // A linear search is enough here: it runs while props are being built, once to filter a record
    // and once more in the constructor, and not on each update.
    for (const DecorationKind& row : DecorationTable::Rows) {
        if (row.type == type) return &row;
    }
    // Callers that have not filtered their records must check for this null before they build a
    // Decoration.
    return nullptr;
}
