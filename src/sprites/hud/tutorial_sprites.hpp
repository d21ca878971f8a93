#pragma once

#include "sprites/sprite_def.hpp"

// The little scenes under the texts of the tutorial signs.

/// Walking.
inline constexpr SpriteDef Tutorial1Sprite{
    .atlas = Atlas::Hud,
    .clips = {{.prefix = "tutorial1SpriteAnim_", .durations = {0.2, 0.1, 0.1, 0.2, 0.1, 0.1}}},
};

/// A hidden bell.
inline constexpr SpriteDef Tutorial2Sprite{
    .atlas = Atlas::Hud,
    .clips = {{.prefix = "tutorial2SpriteAnim_", .durations = {1.5, 0.075, 0.075, 0.075, 0.075, 0.075, 0.075, 0.075}}},
};

/// The goal.
inline constexpr SpriteDef Tutorial3Sprite{
    .atlas = Atlas::Hud,
    .clips = {{.prefix = "tutorial3SpriteAnim_", .durations = {0.3, 0.2, 0.3, 0.2}}},
};

/// Climbing.
inline constexpr SpriteDef Tutorial4Sprite{
    .atlas = Atlas::Hud,
    .clips = {{.prefix = "tutorial4SpriteAnim_", .durations = {0.2, 0.2}}},
};

/// Running. The pause panel shows it too, so it never stops.
inline constexpr SpriteDef Tutorial5Sprite{
    .atlas = Atlas::Hud,
    .clock = SpriteClock::Stage,
    .clips = {{.prefix = "tutorial5SpriteAnim_", .durations = {1, 0.1, 0.1, 0.05, 0.1, 0.1}}},
};

/// The wall jump.
inline constexpr SpriteDef Tutorial6Sprite{
    .atlas = Atlas::Hud,
    .clips = {{.prefix = "tutorial6SpriteAnim_", .durations = {0.2, 0.2, 0.2, 0.2, 0.1, 0.1, 0.1, 0.1, 0.1, 0.4}}},
};

/// Jumping off a ledge.
inline constexpr SpriteDef Tutorial7Sprite{
    .atlas = Atlas::Hud,
    .clips = {{.prefix = "tutorial7SpriteAnim_", .durations = {0.2, 0.2, 0.2, 0.2, 0.1, 0.1, 0.1, 0.1, 0.1, 0.4}}},
};

/// Being stunned.
inline constexpr SpriteDef Tutorial8Sprite{
    .atlas = Atlas::Hud,
    .clips = {{.prefix = "tutorial8SpriteAnim_", .durations = {0.2, 0.2}}},
};

/// The head pound.
inline constexpr SpriteDef Tutorial9Sprite{
    .atlas = Atlas::Hud,
    .clips = {{.prefix = "tutorial9SpriteAnim_", .durations = {0.2, 0.2, 0.2, 0.2, 0.1, 0.1}}},
};

/// Swimming.
inline constexpr SpriteDef Tutorial10Sprite{
    .atlas = Atlas::Hud,
    .clips = {{.prefix = "tutorial10SpriteAnim_", .durations = {0.2, 0.2, 0.2, 0.2, 0.2, 0.2}}},
};

/// Breaking bricks.
inline constexpr SpriteDef Tutorial11Sprite{
    .atlas = Atlas::Hud,
    .clips = {{.prefix = "tutorial11SpriteAnim_", .durations = {0.2, 0.2, 0.2, 0.2, 0.2, 0.1, 0.1, 0.2}}},
};

/// Braking.
inline constexpr SpriteDef Tutorial12Sprite{
    .atlas = Atlas::Hud,
    .clips = {{.prefix = "tutorial12SpriteAnim_", .durations = {0.2}}},
};
