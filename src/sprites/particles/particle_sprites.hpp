/*
 * Gives each kind of particle its pictures, their timing and the pivot that sits on the particle's
 * position. The definitions are constant data and hold no movement. Most are a single clip that
 * plays once; some hold pictures or clips of different sizes, of which a particle uses one. The
 * level's own particles leave .atlas at its default, and only the weather of the backdrops names
 * the Background atlas. Where both durations and frames are given, their counts agree and have to
 * be changed together.
 */
#pragma once

#include "sprites/sprite_def.hpp"

// The looks of the particles. entities/particles/particle_rules.cpp says how each one moves and ends.

// Smoke, dust and pops.

inline constexpr SpriteDef SmokeParticleSprite{
    .pivot = {4, 4}, .clips = {{.prefix = "smokeParticleSpriteAnim_", .end = ClipEnd::Once, .frames = 3}}};
/// The same smoke, rising instead of kicked up.
inline constexpr SpriteDef SmokeWispParticleSprite{
    .pivot = {4, 4}, .clips = {{.prefix = "smokeParticleSpriteAnim_", .end = ClipEnd::Once, .frames = 3}}};
// One pass takes 3 * 0.1 = 0.3 seconds.
inline constexpr SpriteDef DustParticleSprite{
    .pivot = {8, 8},
    .clips = {{.prefix = "dustParticleSpriteAnim_", .durations = {0.1, 0.1, 0.1}, .end = ClipEnd::Once, .frames = 3}}};
// A pivot x of 0 puts the left edge of the picture on the position, so an unmirrored puff lies
// wholly to the right of it. Centring the pivot would push half of the puff back across that
// point.
inline constexpr SpriteDef WallJumpParticleSprite{.pivot = {0, 12},
                                                  .clips = {{.prefix = "wallJumpParticleSpriteAnim_",
                                                             .durations = {0.05, 0.05, 0.05, 0.05},
                                                             .end = ClipEnd::Once,
                                                             .frames = 4}}};
// Four pictures of 0.05 seconds, a burst of 0.2 seconds. The impacts and the dark explosion below
// keep the same timing and differ in pictures and pivot.
inline constexpr SpriteDef ExplosionParticleSprite{.pivot = {12, 12},
                                                   .clips = {{.prefix = "explosionParticleSpriteAnim_",
                                                              .durations = {0.05, 0.05, 0.05, 0.05},
                                                              .end = ClipEnd::Once,
                                                              .frames = 4}}};
// The pivot is 16 pixels in on both axes. The frozen kind below repeats pivot and timing, so the
// two can stand in for each other without a shift or a change of length.
inline constexpr SpriteDef ImpactParticleSprite{.pivot = {16, 16},
                                                .clips = {{.prefix = "impactParticleSpriteAnim_",
                                                           .durations = {0.05, 0.05, 0.05, 0.05},
                                                           .end = ClipEnd::Once,
                                                           .frames = 4}}};
/// The same, as chips of frozen stone.
inline constexpr SpriteDef FrozenImpactParticleSprite{.pivot = {16, 16},
                                                      .clips = {{.prefix = "frozenImpactParticleSpriteAnim_",
                                                                 .durations = {0.05, 0.05, 0.05, 0.05},
                                                                 .end = ClipEnd::Once,
                                                                 .frames = 4}}};
// The third and sixth pictures are held longer, which gives the burst two beats: 4 * 0.05 + 2 *
// 0.075 = 0.35 seconds.
inline constexpr SpriteDef ItemExplosionParticleSprite{.pivot = {20, 20},
                                                       .clips = {{.prefix = "itemExplosionParticleSpriteAnim_",
                                                                  .durations = {0.05, 0.05, 0.075, 0.05, 0.05, 0.075},
                                                                  .end = ClipEnd::Once,
                                                                  .frames = 6}}};
// Its pivot and timing are those of ImpactParticleSprite; only the pictures differ.
inline constexpr SpriteDef DarkExplosionParticleSprite{.pivot = {16, 16},
                                                       .clips = {{.prefix = "darkExplosionParticleSpriteAnim_",
                                                                  .durations = {0.05, 0.05, 0.05, 0.05},
                                                                  .end = ClipEnd::Once,
                                                                  .frames = 4}}};
// With neither durations nor a frame count, both the length and the speed of this clip come from
// the pictures found and the defaults.
inline constexpr SpriteDef HurtImpactParticleSprite{
    .pivot = {7, 7}, .clips = {{.prefix = "hurtImpactParticleSpriteAnim_", .end = ClipEnd::Once}}};
// Two slow pictures of 0.25 seconds, so the puff changes for half a second, longer than the smoke
// kicked up by an explosion.
inline constexpr SpriteDef ChimneySmokeParticleSprite{
    .pivot = {5, 5},
    .clips = {{.prefix = "chimneySmokeParticleSpriteAnim_", .durations = {0.25, 0.25}, .end = ClipEnd::Once}}};
// minFrames sets a lower bound of two pictures, where frames would fix the count. More pictures
// may be added under this prefix without touching the definition.
inline constexpr SpriteDef VaporParticleSprite{
    .pivot = {6, 6}, .clips = {{.prefix = "vaporParticleSpriteAnim_", .end = ClipEnd::Once, .minFrames = 2}}};

// Sparkles and sparks. The two clips of the ember and of the frost are a big and a small one.

inline constexpr SpriteDef YellowSparkleParticleSprite{
    .pivot = {5, 5}, .clips = {{.prefix = "yellowSparkleParticleSpriteAnim_", .end = ClipEnd::Once, .minFrames = 2}}};
// Apart from its prefix this equals the yellow sparkle, so the two colours can be exchanged
// freely.
inline constexpr SpriteDef RedSparkleParticleSprite{
    .pivot = {5, 5}, .clips = {{.prefix = "redSparkleParticleSpriteAnim_", .end = ClipEnd::Once, .minFrames = 2}}};
// The prefix has no Anim_ ending like the others, so it matches every picture whose name begins
// with electroParticle. A new picture with such a name would join this clip.
inline constexpr SpriteDef ElectroParticleSprite{.pivot = {3, 2},
                                                 .clips = {{.prefix = "electroParticle", .end = ClipEnd::Once}}};
inline constexpr SpriteDef EmberParticleSprite{
    .pivot = {3, 3},
    .clips = {{.prefix = "EmberParticleBigSpriteAnim_", .durations = {0.1, 0.1, 0.1}},
              {.prefix = "EmberParticleSmallSpriteAnim_", .durations = {0.1, 0.1, 0.1}}}};
// Built like the ember, with the big clip first, so code that picks a size by clip number serves
// both.
inline constexpr SpriteDef FreezeParticleSprite{
    .pivot = {3, 3},
    .clips = {{.prefix = "FreezeParticleBigSpriteAnim_", .durations = {0.1, 0.1, 0.1}},
              {.prefix = "FreezeParticleSmallSpriteAnim_", .durations = {0.1, 0.1, 0.1}}}};
inline constexpr SpriteDef WhitePointParticleSprite{
    .pivot = {2, 2}, .clips = {{.prefix = "whitePointParticleSpriteAnim_", .end = ClipEnd::Once}}};
// The pictures slow down towards the end: 0.05, 0.05, 0.1 and then 0.25, 0.45 seconds in all. More
// than half of that time goes to the last picture.
inline constexpr SpriteDef GlimpseParticleSprite{.pivot = {16, 8},
                                                 .clips = {{.prefix = "glimpseParticleSpriteAnim_",
                                                            .durations = {0.05, 0.05, 0.1, 0.25},
                                                            .end = ClipEnd::Once,
                                                            .frames = 4}}};

// Labels and marks. Picture n of the number shows n.

inline constexpr SpriteDef NumberParticleSprite{
    .pivot = {8, 8}, .clips = {{.prefix = "numberParticleSpriteAnim_", .end = ClipEnd::Once, .frames = 5}}};
// A fixed label rather than a choice of pictures, so unlike the number above it states no frame
// count.
inline constexpr SpriteDef TimePenaltyParticleSprite{
    .pivot = {10, 7}, .clips = {{.prefix = "timePenaltyParticleSpriteAnim_", .end = ClipEnd::Once}}};
inline constexpr SpriteDef FiftyCoinsParticleSprite{
    .pivot = {14, 12}, .clips = {{.prefix = "fiftyCoinsParticleSpriteAnim_", .end = ClipEnd::Once}}};
// The pivot is 10 pixels down, so ten rows of the mark stand above the position. It is complete
// after 3 * 0.1 = 0.3 seconds.
inline constexpr SpriteDef ExclamationMarkParticleSprite{.pivot = {3, 10},
                                                         .clips = {{.prefix = "exclamationMarkParticleSpriteAnim_",
                                                                    .durations = {0.1, 0.1, 0.1},
                                                                    .end = ClipEnd::Once,
                                                                    .frames = 3}}};
// The pivot lies on the left edge, 8 pixels down, so the letter starts at the position and extends
// to the right of it. Its three pictures take 0.6 seconds.
inline constexpr SpriteDef ZSleepParticleSprite{
    .pivot = {0, 8},
    .clips = {{.prefix = "zSleepParticleSpriteAnim_", .durations = {0.2, 0.2, 0.2}, .end = ClipEnd::Once}}};

// What is blown, broken or thrown. Most have a big and a small picture, for the pusher to hold.

inline constexpr SpriteDef PollenParticleSprite{
    .pivot = {3, 3}, .clips = {{.prefix = "pollenParticleSpriteAnim_", .end = ClipEnd::Once, .minFrames = 2}}};
// Same pivot and bounds as the plain pollen. The count of at least two covers the big and the
// small picture, and with fewer there would be no choice of size.
inline constexpr SpriteDef YellowPollenParticleSprite{
    .pivot = {3, 3}, .clips = {{.prefix = "yellowPollenParticleSpriteAnim_", .end = ClipEnd::Once, .minFrames = 2}}};
// Unlike the pollen and the sand, this clip leaves .end at its default instead of Once.
inline constexpr SpriteDef AshParticleSprite{.pivot = {3, 3},
                                             .clips = {{.prefix = "ashParticleSpriteAnim_", .minFrames = 2}}};
inline constexpr SpriteDef CandleSmokeParticleSprite{
    .pivot = {3, 3}, .clips = {{.prefix = "candleSmokeParticleSpriteAnim_", .end = ClipEnd::Once, .minFrames = 2}}};
inline constexpr SpriteDef SandParticleSprite{
    .pivot = {2, 2}, .clips = {{.prefix = "sandParticleSpriteAnim_", .end = ClipEnd::Once, .minFrames = 2}}};
inline constexpr SpriteDef SnowParticleSprite{
    .pivot = {3, 3}, .clips = {{.prefix = "snowParticleSpriteAnim_", .end = ClipEnd::Once, .minFrames = 2}}};
// A larger flake with sprites of its own. Its pivot is twice that of SnowParticleSprite, 6 instead
// of 3 on both axes, so the flakes must not share one pivot.
inline constexpr SpriteDef SnowBigParticleSprite{
    .pivot = {6, 6}, .clips = {{.prefix = "snowBigParticleSpriteAnim_", .end = ClipEnd::Once, .minFrames = 2}}};
// StreamAirParticleSprite uses this same picture prefix, so a change to these pictures shows in
// the air streams as well.
inline constexpr SpriteDef IceParticleSprite{
    .pivot = {3, 3}, .clips = {{.prefix = "streamIceParticleSpriteAnim_", .end = ClipEnd::Once, .minFrames = 2}}};
inline constexpr SpriteDef RockParticleSprite{
    .pivot = {3, 3}, .clips = {{.prefix = "streamRockParticleSpriteAnim_", .end = ClipEnd::Once, .minFrames = 2}}};
// The durations are a full second each, against 0.1 for the bone and the egg. The second picture
// therefore appears only if the clip is left to run for a second.
inline constexpr SpriteDef DirtParticleSprite{
    .pivot = {4, 4}, .clips = {{.prefix = "dirtParticleSpriteAnim_", .durations = {1, 1}, .end = ClipEnd::Once}}};
// Both pictures pass in 0.2 seconds.
inline constexpr SpriteDef BoneParticleSprite{
    .pivot = {8, 8},
    .clips = {{.prefix = "boneParticleSpriteAnim_", .durations = {0.1, 0.1}, .end = ClipEnd::Once, .frames = 2}}};
inline constexpr SpriteDef EggParticleSprite{
    .pivot = {8, 8}, .clips = {{.prefix = "eggParticleSpriteAnim_", .durations = {0.1, 0.1}, .end = ClipEnd::Once}}};

// Water, mud and air.

inline constexpr SpriteDef SplashParticleSprite{
    .pivot = {9, 19},
    .clips = {{.prefix = "splashParticleSpriteAnim_",
               .durations = {0.025, 0.025, 0.025, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05},
               .end = ClipEnd::Once,
               .frames = 9}}};
// A pivot y of 0 puts the top edge of the bubble on its position, so nothing of it shows above
// that point. The stream bubble and the geiser bubble are placed the same way.
inline constexpr SpriteDef WaterBubbleParticleSprite{
    .pivot = {4, 0}, .clips = {{.prefix = "waterBubbleParticleSpriteAnim_", .end = ClipEnd::Once, .minFrames = 2}}};
// This one is held by a pivot at 6, 6 instead of by its top edge, so it sits higher against its
// position than the small bubble does.
inline constexpr SpriteDef WaterBigBubbleParticleSprite{
    .pivot = {6, 6}, .clips = {{.prefix = "waterBigBubbleParticleSpriteAnim_", .end = ClipEnd::Once, .minFrames = 2}}};
inline constexpr SpriteDef StreamBubbleParticleSprite{
    .pivot = {4, 0}, .clips = {{.prefix = "streamBubbleParticleSpriteAnim_", .end = ClipEnd::Once, .minFrames = 2}}};
// Shares pictures and pivot with IceParticleSprite but stays a definition of its own, so that the
// air can be given other pictures without altering the ice.
inline constexpr SpriteDef StreamAirParticleSprite{
    .pivot = {3, 3}, .clips = {{.prefix = "streamIceParticleSpriteAnim_", .end = ClipEnd::Once, .minFrames = 2}}};
// Its two pictures alternate every 0.2 seconds, and .end is left at its default.
inline constexpr SpriteDef DewParticleSprite{.pivot = {8, 8},
                                             .clips = {{.prefix = "dewParticleSpriteAnim_", .durations = {0.2, 0.2}}}};
inline constexpr SpriteDef WaterDropParticleSprite{
    .pivot = {4, 4}, .clips = {{.prefix = "waterDropParticleSpriteAnim_", .end = ClipEnd::Once, .minFrames = 2}}};
// Leaves .end at its default, like the ash, and asks for at least two pictures.
inline constexpr SpriteDef MudParticleSprite{.pivot = {1, 1},
                                             .clips = {{.prefix = "mudParticleSpriteAnim_", .minFrames = 2}}};
// The bubble swells for 0.3 seconds, rests on its third picture for a full second and is gone with
// a last one of 0.1: 1.4 seconds in all. The pivot leaves 16 rows of the picture above the
// position.
inline constexpr SpriteDef MudSurfaceBubbleParticleSprite{.pivot = {9, 16},
                                                          .clips = {{.prefix = "mudSurfaceBubbleParticleSpriteAnim_",
                                                                     .durations = {0.1, 0.2, 1, 0.1},
                                                                     .end = ClipEnd::Once,
                                                                     .frames = 4}}};

// Fire and lava.

inline constexpr SpriteDef SplashLavaParticleSprite{
    .pivot = {9, 19},
    .clips = {{.prefix = "splashLavaParticleSpriteAnim_",
               .durations = {0.025, 0.025, 0.025, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05},
               .end = ClipEnd::Once,
               .frames = 9}}};
// Runs through the same nine durations as the small splash, 3 * 0.025 + 6 * 0.05 = 0.375 seconds,
// so both sizes end together. The pivot is its own: 40 rows stand above the position instead of
// 19.
inline constexpr SpriteDef SplashBigLavaParticleSprite{
    .pivot = {18, 40},
    .clips = {{.prefix = "splashBigLavaParticleSpriteAnim_",
               .durations = {0.025, 0.025, 0.025, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05},
               .end = ClipEnd::Once,
               .frames = 9}}};
// Six uneven pictures add up to exactly 1 second: 0.1 + 0.2 + 0.25 + 0.3 + 0.1 + 0.05. Change one
// of them and the length of the whole bubble changes too.
inline constexpr SpriteDef LavaSurfaceBubbleParticleSprite{.pivot = {9, 11},
                                                           .clips = {{.prefix = "lavaSurfaceBubbleParticleSpriteAnim_",
                                                                      .durations = {0.1, 0.2, 0.25, 0.3, 0.1, 0.05},
                                                                      .end = ClipEnd::Once,
                                                                      .frames = 6}}};
// Its pictures carry the prefix lavaBubbleParticleSpriteAnim_, not one made from the name of the
// constant.
inline constexpr SpriteDef GeiserBubbleParticleSprite{
    .pivot = {4, 0}, .clips = {{.prefix = "lavaBubbleParticleSpriteAnim_", .end = ClipEnd::Once, .minFrames = 2}}};
// Flickers between two pictures every 0.1 seconds, with .end left at its default.
inline constexpr SpriteDef FireSparkleParticleSprite{
    .pivot = {4, 4}, .clips = {{.prefix = "fireSparkleParticleSpriteAnim_", .durations = {0.1, 0.1}}}};
// The three bullet bursts in this group share one timing, 3 * 0.05 = 0.15 seconds, and differ in
// pictures and pivot.
inline constexpr SpriteDef FireBallBulletParticleSprite{.pivot = {8, 8},
                                                        .clips = {{.prefix = "fireBallBulletParticleSpriteAnim_",
                                                                   .durations = {0.05, 0.05, 0.05},
                                                                   .end = ClipEnd::Once,
                                                                   .frames = 3}}};
// The pivot grows with the burst, 12 instead of 8 on both axes. With the smaller value the big
// burst would sit 4 pixels too far right and down.
inline constexpr SpriteDef FireBallBigBulletParticleSprite{.pivot = {12, 12},
                                                           .clips = {{.prefix = "fireBallBigBulletParticleSpriteAnim_",
                                                                      .durations = {0.05, 0.05, 0.05},
                                                                      .end = ClipEnd::Once,
                                                                      .frames = 3}}};
// The smallest pivot of the three bursts, 6 on both axes.
inline constexpr SpriteDef FirePlantBulletParticleSprite{.pivot = {6, 6},
                                                         .clips = {{.prefix = "firePlantBulletParticleSpriteAnim_",
                                                                    .durations = {0.05, 0.05, 0.05},
                                                                    .end = ClipEnd::Once,
                                                                    .frames = 3}}};

// The weather of the backdrops. The two clips of the leaf are a light and a dark one.

inline constexpr SpriteDef GreenLeafBackgroundParticleSprite{
    .atlas = Atlas::Background,
    .pivot = {4, 4},
    .clips = {{.prefix = "greenLeafBackgroundSpriteLightAnim_", .durations = {0.1, 0.1, 0.1, 0.1, 0.2, 0.1}},
              {.prefix = "greenLeafBackgroundSpriteDarkAnim_", .durations = {0.1, 0.1, 0.1, 0.1, 0.2, 0.1}}}};
// The number is part of the prefix, and frames = 1 says that a single picture is expected, so
// there is nothing to animate.
inline constexpr SpriteDef SnowBackgroundParticleSprite{
    .atlas = Atlas::Background, .pivot = {2, 2}, .clips = {{.prefix = "background_snow_8", .frames = 1}}};
// The first picture is held for 0.4 seconds and the other two for 0.1 each, so the ember stays as
// it is for most of its 0.6 seconds.
inline constexpr SpriteDef FireAmberBackgroundParticleSprite{
    .atlas = Atlas::Background,
    .pivot = {4, 4},
    .clips = {{.prefix = "fireAmberBackgroundSpriteAnim_", .durations = {0.4, 0.1, 0.1}, .end = ClipEnd::Once}}};
// Asks for at least two pictures and, unlike the ember, leaves .end at its default.
inline constexpr SpriteDef RockBackgroundParticleSprite{
    .atlas = Atlas::Background, .pivot = {4, 4}, .clips = {{.prefix = "rockBackgroundSpriteAnim_", .minFrames = 2}}};
