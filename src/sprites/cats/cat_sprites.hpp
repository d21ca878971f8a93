#pragma once

#include "sprites/sprite_def.hpp"

/// The clips of every cat. Only the small cat has those of the hole.
enum class HeroClip {
    Stand = 1,
    Walk,
    Turn,
    Jump,
    Fall,
    Climb,
    Slide,
    Run,
    Brake,
    Hop,
    FallRun,
    Hurt,
    LevelStart,
    LevelComplete,
    Swim,
    StandHole,
    WalkHole,
    TurnHole,
};

// The pictures are 40 wide, with the cat's 16 by 16 box at (12, 20).
inline constexpr Point CatPivot{20, 0};
inline constexpr Point CatOffset{8, -20};

// The clips up to `Swim`; a macro, because only it can join a stem to the names. `wallShift` moves the pictures on a
// wall, and what follows `fallRunFps` is the row of the victory dance. The turn, the start pose
// and the stroke take as long as their pictures do, and the dark cat's lamp swings by the pictures of its
// walk, climb and run, so those counts are fixed.
// clang-format off
#define CAT_CLIPS(stem, wallShift, fallRunFps, ...)                                                             \
    {.prefix = stem "StandAnim_", .durations = {1, 0.1, 0.1, 0.1}, .end = ClipEnd::Once},                    \
    {.prefix = stem "WalkAnim_", .fps = 16, .frames = 6},                                                    \
    {.prefix = stem "TurnAnim_", .end = ClipEnd::Once, .frames = 2},                                         \
    {.prefix = stem "JumpAnim_"},                                                                            \
    {.prefix = stem "FallAnim_"},                                                                            \
    {.prefix = stem "ClimbAnim_", .fps = 20, .offset = {wallShift, 0}, .frames = 6},                         \
    {.prefix = stem "SlideAnim_", .offset = {wallShift, 0}},                                                 \
    {.prefix = stem "RunAnim_", .frames = 4},                                                                \
    {.prefix = stem "BrakeAnim_"},                                                                           \
    {.prefix = stem "HopAnim_"},                                                                             \
    {.prefix = stem "FallRunAnim_", .fps = fallRunFps},                                                      \
    {.prefix = stem "HurtAnim_"},                                                                            \
    {.prefix = stem "LevelStartAnim_", .durations = {0.1, 0.2, 0.3, 0.1}, .end = ClipEnd::Once, .frames = 4}, \
    {.prefix = stem "LevelCompleteAnim_", __VA_ARGS__},                                                      \
    {.prefix = stem "SwimAnim_", .durations = {0.2, 0.1}, .end = ClipEnd::Once, .frames = 2}
// clang-format on

inline constexpr SpriteDef HeroSprite{
    .pivot = CatPivot,
    .offset = CatOffset,
    .clips = {CAT_CLIPS("hero", 0, 12, .fps = 10, .minFrames = 8)},
};

inline constexpr SpriteDef BigCatHeroSprite{
    .pivot = CatPivot,
    .offset = CatOffset,
    .clips = {CAT_CLIPS("bigCatHero", 0, 12,
                        .durations = {0.08, 0.08, 0.16, 0.08, 0.16, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2})},
};

inline constexpr SpriteDef WaterCatSprite{
    .pivot = CatPivot,
    .offset = CatOffset,
    .clips = {CAT_CLIPS("waterCat", 1, 12, .durations = {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.5},
                        .end = ClipEnd::Once)},
};

inline constexpr SpriteDef DarkCatSprite{
    .pivot = CatPivot,
    .offset = CatOffset,
    .clips = {CAT_CLIPS("darkCat", 1, 12, .durations = {0.1, 0.1}, .end = ClipEnd::Once)},
};

inline constexpr SpriteDef SmallCatSprite{
    .pivot = CatPivot,
    .offset = CatOffset,
    .clips =
        {
            CAT_CLIPS("smallCat", 0, 12, .durations = {0.1, 0.1, 0.1, 0.1}, .end = ClipEnd::Once),
            {.prefix = "smallCatStandHoleAnim_", .durations = {1, 0.1, 0.1, 0.1}, .end = ClipEnd::Once},
            {.prefix = "smallCatWalkHoleAnim_", .durations = {0.2, 0.2, 0.2, 0.2}},
            {.prefix = "smallCatTurnHoleAnim_", .end = ClipEnd::Once},
        },
};

inline constexpr SpriteDef GlideCatSprite{
    .pivot = CatPivot,
    .offset = CatOffset,
    .clips = {CAT_CLIPS("glideCat", 1, 10, .durations = {0.1, 0.1, 0.1})},
};

#undef CAT_CLIPS

/// The cat that drops out of a lost level: one picture for each cat, in their order.
inline constexpr SpriteDef HeroGameOverParticleSprite{
    .pivot = {20, 20},
    .clips = {{.prefix = "heroGameOverParticleSpriteAnim_", .end = ClipEnd::Once, .frames = 6}},
};

inline constexpr SpriteDef StunStarsSprite{
    .pivot = {16, 16},
    .clips = {{.prefix = "stunSpriteAnim_", .end = ClipEnd::Once, .frames = 5}},
};
