/*
 * Holds the looks of the world map: its decorations, a few figures with states of their own, the
 * surf and the map's particles. The definitions are constant data without logic; where a figure
 * has states, an enum beside it numbers its clips or its pictures from 1. Scenery is drawn from
 * the Map atlas, while the coin and the particles come from the Hud atlas, so a picture has to be
 * in the atlas that its definition names.
 */
#pragma once

#include "sprites/sprite_def.hpp"

// The figures of the world map. Those that turn round do so about the middle of their picture.

inline constexpr SpriteDef ChestnutDecorationSprite{
    .atlas = Atlas::Map, .clips = {{.prefix = "mapChestnutSpriteAnim_", .durations = {1, 1}}}};
inline constexpr SpriteDef MapPandaDecorationSprite{.atlas = Atlas::Map,
                                                    .clips = {{.prefix = "mapPandaSpriteAnim_", .durations = {1, 1}}}};
inline constexpr SpriteDef MapIslanderDecorationSprite{
    .atlas = Atlas::Map, .clips = {{.prefix = "islanderBoatSpriteAnim_", .durations = {1, 1}}}};
inline constexpr SpriteDef MapSnowmanDecorationSprite{
    .atlas = Atlas::Map, .clips = {{.prefix = "mapSnowmanSpriteAnim_", .durations = {1, 1}}}};
// Two pictures of one second each, the slow beat that most of the standing decorations share.
inline constexpr SpriteDef MapCityFlagSprite{.atlas = Atlas::Map,
                                             .clips = {{.prefix = "mapCityFlagSpriteAnim_", .durations = {1, 1}}}};
inline constexpr SpriteDef MapIceLizardSprite{.atlas = Atlas::Map,
                                              .clips = {{.prefix = "mapIceLizardSpriteAnim_", .durations = {1, 1}}}};
inline constexpr SpriteDef MapFireLizardSprite{.atlas = Atlas::Map,
                                               .clips = {{.prefix = "mapFireLizardSpriteAnim_", .durations = {1, 1}}}};
inline constexpr SpriteDef MapDandelionSprite{.atlas = Atlas::Map,
                                              .clips = {{.prefix = "mapDandelionSpriteAnim_", .durations = {1, 1}}}};
inline constexpr SpriteDef MapTribeSprite{.atlas = Atlas::Map,
                                          .clips = {{.prefix = "mapTribeSpriteAnim_", .durations = {1, 1}}}};
// Twenty pictures a second, far quicker than the one-second beat of its neighbours.
inline constexpr SpriteDef MapWaspSprite{.atlas = Atlas::Map,
                                         .clips = {{.prefix = "mapWaspSpriteAnim_", .durations = {0.05, 0.05}}}};
// The pivot is set across the picture only, at 9 pixels; its y of 0 keeps it on the top edge. A
// picture of another width needs another x here, or the figure shifts sideways when it is
// mirrored.
inline constexpr SpriteDef MapMonkeyDecorationSprite{
    .atlas = Atlas::Map, .pivot = {9, 0}, .clips = {{.prefix = "mapMonkeySpriteAnim_a"}}};
inline constexpr SpriteDef MapBellGuyDecorationSprite{
    .atlas = Atlas::Map, .pivot = {12, 0}, .clips = {{.prefix = "mapBellGuySpriteAnim_"}}};
inline constexpr SpriteDef MapMinerDecorationSprite{
    .atlas = Atlas::Map, .pivot = {9, 0}, .clips = {{.prefix = "mapMinerSpriteAnim_a"}}};
inline constexpr SpriteDef FarmerDecorationSprite{
    .atlas = Atlas::Map, .pivot = {9, 0}, .clips = {{.prefix = "mapFarmerSpriteAnim_"}}};
inline constexpr SpriteDef MapKnightDecorationSprite{
    .atlas = Atlas::Map, .pivot = {10, 0}, .clips = {{.prefix = "mapKnightSpriteAnim_"}}};
// Four pictures of 0.5 seconds make a cycle of 2 seconds.
inline constexpr SpriteDef MapLavaHoleSprite{
    .atlas = Atlas::Map, .clips = {{.prefix = "mapLavaHoleSpriteAnim_", .durations = {0.5, 0.5, 0.5, 0.5}}}};
// Plays once, in 0.4 seconds.
inline constexpr SpriteDef MapIceSparkleSprite{
    .atlas = Atlas::Map,
    .pivot = {4, 4},
    .clips = {{.prefix = "mapIceSparkleSpriteAnim_", .durations = {0.1, 0.1, 0.1, 0.1}, .end = ClipEnd::Once}}};

// These values number the pictures inside the single clip of MapBoulderSprite, not clips as the
// enums of the icicle and the flower do. The clip's frames = 2 matches the two names.
enum class MapBoulderPicture { Resting = 1, Landed };
inline constexpr SpriteDef MapBoulderSprite{
    .atlas = Atlas::Map,
    .pivot = {8, 0},
    .clips = {{.prefix = "mapBoulderSpriteAnim_", .end = ClipEnd::Once, .frames = 2}}};

// The values follow the order of the clip list below: Big is its first entry and Small its second.
enum class MapIcicleClip { Big = 1, Small };
// Both sizes hold the first picture for a second and then run three quick ones, 1.3 seconds in
// all. Equal timing lets code wait the same time for either size.
inline constexpr SpriteDef MapIcicleSprite{
    .atlas = Atlas::Map,
    .clips = {{.prefix = "mapIcicleBigSpriteAnim_", .durations = {1, 0.1, 0.1, 0.1}, .end = ClipEnd::Once},
              {.prefix = "mapIcicleSmallSpriteAnim_", .durations = {1, 0.1, 0.1, 0.1}, .end = ClipEnd::Once}}};

// The values follow the order of the clip list below, so a new stage has to be added at the same
// place in both.
enum class MapFlowerClip { Bud = 1, Growing, Grown };
// The first two stages play once and stay without explicit durations. Only the grown flower has a
// timed pair of pictures, one second each, and leaves .end at its default.
inline constexpr SpriteDef MapFlowerSprite{.atlas = Atlas::Map,
                                           .clips = {{.prefix = "mapFlowerBloomAnim_", .end = ClipEnd::Once},
                                                     {.prefix = "mapFlowerGrowAnim_", .end = ClipEnd::Once},
                                                     {.prefix = "mapFlowerStandAnim_", .durations = {1, 1}}}};

// A rest of 1 second and eleven pictures of 0.1 make one pass of 2.1 seconds. The list of
// durations and frames both say 12 and have to change together.
inline constexpr SpriteDef MapCoinSprite{
    .atlas = Atlas::Hud,
    .pivot = {8, 10},
    .clips = {{.prefix = "mapCoinSpriteAnim_",
               .durations = {1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1},
               .end = ClipEnd::Once,
               .frames = 12}}};

// Surf, of water and of lava.

inline constexpr SpriteDef MapShore1Sprite{
    .atlas = Atlas::Map, .clips = {{.prefix = "mapShore1SpriteAnim_", .durations = {0.5, 0.5, 0.5, 0.5, 0.5}}}};
// The numbered shores share five pictures of 0.5 seconds, a cycle of 2.5 seconds, so neighbouring
// pieces of surf that start together stay in step.
inline constexpr SpriteDef MapShore2Sprite{
    .atlas = Atlas::Map, .clips = {{.prefix = "mapShore2SpriteAnim_", .durations = {0.5, 0.5, 0.5, 0.5, 0.5}}}};
inline constexpr SpriteDef MapShore3Sprite{
    .atlas = Atlas::Map, .clips = {{.prefix = "mapShore3SpriteAnim_", .durations = {0.5, 0.5, 0.5, 0.5, 0.5}}}};
inline constexpr SpriteDef MapShore4Sprite{
    .atlas = Atlas::Map, .clips = {{.prefix = "mapShore4SpriteAnim_", .durations = {0.5, 0.5, 0.5, 0.5, 0.5}}}};
inline constexpr SpriteDef MapShore6Sprite{
    .atlas = Atlas::Map, .clips = {{.prefix = "mapShore6SpriteAnim_", .durations = {0.5, 0.5, 0.5, 0.5, 0.5}}}};
// The picture names are numbered one higher than the constants: this one takes
// mapLavaShore2SpriteAnim_, and MapLavaShore2Sprite takes mapLavaShore3SpriteAnim_.
inline constexpr SpriteDef MapLavaShore1Sprite{
    .atlas = Atlas::Map, .clips = {{.prefix = "mapLavaShore2SpriteAnim_", .durations = {0.5, 0.5, 0.5, 0.5, 0.5}}}};
inline constexpr SpriteDef MapLavaShore2Sprite{
    .atlas = Atlas::Map, .clips = {{.prefix = "mapLavaShore3SpriteAnim_", .durations = {0.5, 0.5, 0.5, 0.5, 0.5}}}};

// Particles.

inline constexpr SpriteDef MapYellowSparkleParticleSprite{
    .atlas = Atlas::Hud,
    .pivot = {5, 5},
    .clips = {{.prefix = "mapYellowSparkleParticleSpriteAnim_", .end = ClipEnd::Once, .minFrames = 2}}};
inline constexpr SpriteDef SmokeMapParticleSprite{
    .atlas = Atlas::Hud,
    .pivot = {5, 5},
    .clips = {{.prefix = "mapSmokeParticleSpriteAnim_", .durations = {0.1, 0.1}, .end = ClipEnd::Once}}};
// The last picture is held twice as long as the others, 0.4 seconds in all. The lava wave below
// has the same timing and pivot.
inline constexpr SpriteDef WaveMapParticleSprite{
    .atlas = Atlas::Hud,
    .pivot = {4, 4},
    .clips = {{.prefix = "mapWaveParticleSpriteAnim_", .durations = {0.1, 0.1, 0.2}, .end = ClipEnd::Once}}};
inline constexpr SpriteDef LavaWaveMapParticleSprite{
    .atlas = Atlas::Hud,
    .pivot = {4, 4},
    .clips = {{.prefix = "mapLavaWaveParticleSpriteAnim_", .durations = {0.1, 0.1, 0.2}, .end = ClipEnd::Once}}};
// Two quick pictures and three slower ones: 2 * 0.05 + 3 * 0.1 = 0.4 seconds.
inline constexpr SpriteDef MapExplosionParticleSprite{
    .atlas = Atlas::Hud,
    .pivot = {30, 30},
    .clips = {
        {.prefix = "mapExplosionParticleSpriteAnim_", .durations = {0.05, 0.05, 0.1, 0.1, 0.1}, .end = ClipEnd::Once}}};
/// A level's button, dropping into its place with one bounce.
inline constexpr SpriteDef MapButtonAppearingParticleSprite{
    .atlas = Atlas::Hud,
    .pivot = {16, 32},
    .clips = {{.prefix = "mapButtonAppearingParticleSpriteAnim_",
               .durations = {0.07, 0.07, 0.07, 0.07, 0.07, 0.07, 0.07, 0.07, 0.07, 0.07, 0.07},
               .end = ClipEnd::Once,
               .frames = 11}}};
