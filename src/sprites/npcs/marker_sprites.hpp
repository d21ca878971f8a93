#pragma once

#include "sprites/sprite_def.hpp"

/// The pictures of the quest balloon.
enum class QuestPicture { Errand = 1, Bells5, Bells20, Bells30, Bells50, Bells70 };

inline constexpr SpriteDef QuestBalloonSprite{
    .atlas = Atlas::Hud,
    .offset = {-32, -40},
    .clips = {{.prefix = "questBalloonSpriteAnim_", .end = ClipEnd::Once, .frames = 6}},
};

inline constexpr SpriteDef FreeCoinsBalloonSprite{
    .atlas = Atlas::Hud,
    .pivot = {16, 24},
    .clips = {{.prefix = "freeCoinsBalloonSpriteAnim_", .durations = {0.1, 0.1, 0.1, 0.1}}},
};

/// Picture n shows a stack of n + 1 coins.
inline constexpr SpriteDef CoinGameBalloonSprite{
    .atlas = Atlas::Hud,
    .offset = {-18, -24},
    .clips = {{.prefix = "coinsGameBalloonSpriteAnim_", .end = ClipEnd::Once, .frames = 5}},
};

/// Black, but for a spotlight that opens on the cat and helper buttons.
inline constexpr SpriteDef DarkCircleSprite{
    .atlas = Atlas::Hud,
    .clips = {{.prefix = "darkCircleSpriteAnim_", .durations = {0.1, 0.1, 0.1}, .end = ClipEnd::Once}},
};
