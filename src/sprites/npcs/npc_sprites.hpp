/*
 * Describes the characters that stand about in the levels, as constant data. Nearly all share a
 * pivot, an offset and a clip order, so code can place them and choose their clips by NPCClip
 * without knowing which character it has. The panda is the exception: it has a pivot and offset of
 * its own, and its clips follow PandaClip. Most standing clips run once, so another blink needs
 * the clip to be started again.
 */
#pragma once

#include "sprites/sprite_def.hpp"

// Numbers the entries of a character's clip list from 1. Not every character has all three: only
// BellGuyNPCSprite has a Walk entry, and BlueIslanderNPCSprite has nothing but Stand.
enum class NPCClip { Stand = 1, Turn, Walk };
// Used in place of NPCClip for the panda. Only Stand has the same meaning in both: value 2 is Turn
// there but Eat here.
enum class PandaClip { Stand = 1, Eat, GoingToSleep, Sleep };

// A character's pictures are 32 pixels square, and its feet stand on the last row but one.
inline constexpr Point NPCPivot{16, 0};
// Less the pivot, a picture starts at 8 - 16 = -8 across and at -15 down. Its last row but one is
// row 30 counted from 0, so the feet come to -15 + 30 = 15, the bottom row of a 16-pixel tile that
// starts at the position.
inline constexpr Point NPCOffset{8, -15};
/// A rest, and then three quick pictures.
inline constexpr std::initializer_list<double> NPCBlink{1, 0.1, 0.1, 0.1};

// The usual pattern of a character: a standing clip timed by NPCBlink, 1.3 seconds in one pass,
// and then a one-shot turn. The order must stay that of NPCClip.
inline constexpr SpriteDef MediumAcornNPCSprite{
    .pivot = NPCPivot,
    .offset = NPCOffset,
    .clips = {{.prefix = "mediumAcornNpcStandAnim_", .durations = NPCBlink, .end = ClipEnd::Once},
              {.prefix = "mediumAcornNpcTurnAnim_", .end = ClipEnd::Once}},
};

inline constexpr SpriteDef SmallAcornNPCSprite{
    .pivot = NPCPivot,
    .offset = NPCOffset,
    .clips = {{.prefix = "smallAcornNpcStandAnim_", .durations = NPCBlink, .end = ClipEnd::Once},
              {.prefix = "smallAcornNpcTurnAnim_", .end = ClipEnd::Once}},
};

inline constexpr SpriteDef BigAcornNPCSprite{
    .pivot = NPCPivot,
    .offset = NPCOffset,
    .clips = {{.prefix = "bigAcornNpcStandAnim_", .durations = NPCBlink, .end = ClipEnd::Once},
              {.prefix = "bigAcornNpcTurnAnim_", .end = ClipEnd::Once}},
};

inline constexpr SpriteDef GreyIslanderNPCSprite{
    .pivot = NPCPivot,
    .offset = NPCOffset,
    .clips = {{.prefix = "greyIslanderNpcStandAnim_", .durations = NPCBlink, .end = ClipEnd::Once},
              {.prefix = "greyIslanderNpcTurnAnim_", .end = ClipEnd::Once}},
};

inline constexpr SpriteDef RedIslanderNPCSprite{
    .pivot = NPCPivot,
    .offset = NPCOffset,
    .clips = {{.prefix = "redIslanderNpcStandAnim_", .durations = NPCBlink, .end = ClipEnd::Once},
              {.prefix = "redIslanderNpcTurnAnim_", .end = ClipEnd::Once}},
};

// It has no turning clip, so NPCClip::Turn must not be asked of it. Its y offset of -4 places the
// picture 11 pixels lower than NPCOffset would.
inline constexpr SpriteDef BlueIslanderNPCSprite{
    .pivot = NPCPivot,
    .offset = {8, -4},
    .clips = {{.prefix = "blueIslanderNpcStandAnim_", .durations = NPCBlink, .end = ClipEnd::Once}},
};

inline constexpr SpriteDef ShopIslanderNPCSprite{
    .pivot = NPCPivot,
    .offset = NPCOffset,
    .clips = {{.prefix = "redShopIslanderNpcStandAnim_", .durations = NPCBlink, .end = ClipEnd::Once},
              {.prefix = "redShopIslanderNpcTurnAnim_", .end = ClipEnd::Once}},
};

// No durations are given for either clip, so the timing is left to the defaults of the clip rather
// than to NPCBlink.
inline constexpr SpriteDef LightFishNPCSprite{
    .pivot = NPCPivot,
    .offset = NPCOffset,
    .clips = {{.prefix = "lightFishNpcStandAnim_", .end = ClipEnd::Once},
              {.prefix = "lightFishNpcTurnAnim_", .end = ClipEnd::Once}},
};

inline constexpr SpriteDef DarkFishNPCSprite{
    .pivot = NPCPivot,
    .offset = NPCOffset,
    .clips = {{.prefix = "darkFishNpcStandAnim_", .end = ClipEnd::Once},
              {.prefix = "darkFishNpcTurnAnim_", .end = ClipEnd::Once}},
};

// The moles stand on two pictures of one second each instead of the usual blink, and their turning
// prefix runs on to a letter a.
inline constexpr SpriteDef GreyMoleNPCSprite{
    .pivot = NPCPivot,
    .offset = NPCOffset,
    .clips = {{.prefix = "greyMoleNpcStandAnim_", .durations = {1, 1}, .end = ClipEnd::Once},
              {.prefix = "greyMoleNpcTurnAnim_a", .end = ClipEnd::Once}},
};

inline constexpr SpriteDef BrownMoleNPCSprite{
    .pivot = NPCPivot,
    .offset = NPCOffset,
    .clips = {{.prefix = "brownMoleNpcStandAnim_", .durations = {1, 1}, .end = ClipEnd::Once},
              {.prefix = "brownMoleNpcTurnAnim_a", .end = ClipEnd::Once}},
};

inline constexpr SpriteDef ProspectorNPCSprite{
    .pivot = NPCPivot,
    .offset = NPCOffset,
    .clips = {{.prefix = "prospectorNpcStandAnim_", .durations = NPCBlink, .end = ClipEnd::Once},
              {.prefix = "prospectorNpcTurnAnim_", .end = ClipEnd::Once}},
};

inline constexpr SpriteDef SmallFarmerNPCSprite{
    .pivot = NPCPivot,
    .offset = NPCOffset,
    .clips = {{.prefix = "smallFarmerNpcStandAnim_", .durations = NPCBlink, .end = ClipEnd::Once},
              {.prefix = "smallFarmerNpcTurnAnim_", .end = ClipEnd::Once}},
};

inline constexpr SpriteDef NormalFarmerNPCSprite{
    .pivot = NPCPivot,
    .offset = NPCOffset,
    .clips = {{.prefix = "normalFarmerNpcStandAnim_", .durations = NPCBlink, .end = ClipEnd::Once},
              {.prefix = "normalFarmerNpcTurnAnim_", .end = ClipEnd::Once}},
};

inline constexpr SpriteDef BigFarmerNPCSprite{
    .pivot = NPCPivot,
    .offset = NPCOffset,
    .clips = {{.prefix = "bigFarmerNpcStandAnim_", .durations = NPCBlink, .end = ClipEnd::Once},
              {.prefix = "bigFarmerNpcTurnAnim_", .end = ClipEnd::Once}},
};

// The goat's standing clip leaves .end out, unlike the standing clips of the other characters
// here, and swaps its two pictures every 0.2 seconds.
inline constexpr SpriteDef TamedGoatNPCSprite{
    .pivot = NPCPivot,
    .offset = NPCOffset,
    .clips = {{.prefix = "tamedGoatNpcStandAnim_", .durations = {0.2, 0.2}},
              {.prefix = "tamedGoatNpcTurnAnim_", .end = ClipEnd::Once}},
};

inline constexpr SpriteDef RedKnightNPCSprite{
    .pivot = NPCPivot,
    .offset = NPCOffset,
    .clips = {{.prefix = "redKnightNpcStandAnim_", .end = ClipEnd::Once},
              {.prefix = "redKnightNpcTurnAnim_", .end = ClipEnd::Once}},
};

inline constexpr SpriteDef BlueKnightNPCSprite{
    .pivot = NPCPivot,
    .offset = NPCOffset,
    .clips = {{.prefix = "blueKnightNpcStandAnim_", .end = ClipEnd::Once},
              {.prefix = "blueKnightNpcTurnAnim_", .end = ClipEnd::Once}},
};

inline constexpr SpriteDef GoldKingNPCSprite{
    .pivot = NPCPivot,
    .offset = NPCOffset,
    .clips = {{.prefix = "goldKingNpcStandAnim_", .durations = NPCBlink, .end = ClipEnd::Once},
              {.prefix = "goldKingNpcTurnAnim_", .end = ClipEnd::Once}},
};

// In the three tribe sprites both prefixes run on to a letter a, which narrows the match, and
// neither clip has a duration.
inline constexpr SpriteDef GreenTribeNPCSprite{
    .pivot = NPCPivot,
    .offset = NPCOffset,
    .clips = {{.prefix = "greenTribeNpcStandAnim_a", .end = ClipEnd::Once},
              {.prefix = "greenTribeNpcTurnAnim_a", .end = ClipEnd::Once}},
};

inline constexpr SpriteDef PurpleTribeNPCSprite{
    .pivot = NPCPivot,
    .offset = NPCOffset,
    .clips = {{.prefix = "purpleTribeNpcStandAnim_a", .end = ClipEnd::Once},
              {.prefix = "purpleTribeNpcTurnAnim_a", .end = ClipEnd::Once}},
};

inline constexpr SpriteDef RedTribeNPCSprite{
    .pivot = NPCPivot,
    .offset = NPCOffset,
    .clips = {{.prefix = "redTribeNpcStandAnim_a", .end = ClipEnd::Once},
              {.prefix = "redTribeNpcTurnAnim_a", .end = ClipEnd::Once}},
};

inline constexpr SpriteDef ScientistNPCSprite{
    .pivot = NPCPivot,
    .offset = NPCOffset,
    .clips = {{.prefix = "scientistNpcStandAnim_", .end = ClipEnd::Once},
              {.prefix = "scientistNpcTurnAnim_", .end = ClipEnd::Once}},
};

// The standing pass takes 3 seconds, 2 on the first picture and 1 on the second. The walk is the
// one clip here that leaves .end at its default; its four steps take 0.4 seconds.
inline constexpr SpriteDef BellGuyNPCSprite{
    .pivot = NPCPivot,
    .offset = NPCOffset,
    .clips = {{.prefix = "bellGuyNpcStandAnim_", .durations = {2, 1}, .end = ClipEnd::Once},
              {.prefix = "bellGuyNpcTurnAnim_", .end = ClipEnd::Once},
              {.prefix = "bellGuyNpcWalkAnim_", .durations = {0.1, 0.1, 0.1, 0.1}}},
};

// The pivot lies 24 pixels in, so the picture starts at 16 - 24 = -8 across, the same left edge as
// the other characters. GoingToSleep plays once, in 0.3 seconds, and leads into Sleep, whose cycle
// is 0.8 + 0.4 + 0.4 = 1.6 seconds. A bout of eating takes 0.1 + 8 * 0.2 = 1.7 seconds.
inline constexpr SpriteDef PandaNPCSprite{
    .pivot = {24, 0},
    .offset = {16, -16},
    .clips = {{.prefix = "pandaNpcStandAnim_", .durations = {2, 1}, .end = ClipEnd::Once},
              {.prefix = "pandaNpcEatAnim_", .durations = {0.1, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2}},
              {.prefix = "pandaNpcGoingToSleepAnim_", .durations = {0.1, 0.2}, .end = ClipEnd::Once},
              {.prefix = "pandaNpcSleepAnim_", .durations = {0.8, 0.4, 0.4}}},
};
