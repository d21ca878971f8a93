/*
 * Defines eight glints, one constant for each numbered letter, which share atlas, speed and length
 * and differ only in their picture prefix. Each one plays through a single time, so a glint shows
 * again only when its clip is started again.
 */
#pragma once

#include "sprites/sprite_def.hpp"

// The glints that run along the logo.

inline constexpr SpriteDef TitleLetter1HudSprite{
    .atlas = Atlas::Hud,
    .clips = {{.prefix = "titleLetter1SpriteAnim_", .end = ClipEnd::Once, .fps = 10, .frames = 5}},
};

// Five pictures at 10 a second take 0.5 seconds. Another fps or frame count here would make this
// letter's glint end out of step with its neighbours.
inline constexpr SpriteDef TitleLetter2HudSprite{
    .atlas = Atlas::Hud,
    .clips = {{.prefix = "titleLetter2SpriteAnim_", .end = ClipEnd::Once, .fps = 10, .frames = 5}},
};

inline constexpr SpriteDef TitleLetter3HudSprite{
    .atlas = Atlas::Hud,
    .clips = {{.prefix = "titleLetter3SpriteAnim_", .end = ClipEnd::Once, .fps = 10, .frames = 5}},
};

inline constexpr SpriteDef TitleLetter4HudSprite{
    .atlas = Atlas::Hud,
    .clips = {{.prefix = "titleLetter4SpriteAnim_", .end = ClipEnd::Once, .fps = 10, .frames = 5}},
};

inline constexpr SpriteDef TitleLetter5HudSprite{
    .atlas = Atlas::Hud,
    .clips = {{.prefix = "titleLetter5SpriteAnim_", .end = ClipEnd::Once, .fps = 10, .frames = 5}},
};

inline constexpr SpriteDef TitleLetter6HudSprite{
    .atlas = Atlas::Hud,
    .clips = {{.prefix = "titleLetter6SpriteAnim_", .end = ClipEnd::Once, .fps = 10, .frames = 5}},
};

inline constexpr SpriteDef TitleLetter7HudSprite{
    .atlas = Atlas::Hud,
    .clips = {{.prefix = "titleLetter7SpriteAnim_", .end = ClipEnd::Once, .fps = 10, .frames = 5}},
};

inline constexpr SpriteDef TitleLetter8HudSprite{
    .atlas = Atlas::Hud,
    .clips = {{.prefix = "titleLetter8SpriteAnim_", .end = ClipEnd::Once, .fps = 10, .frames = 5}},
};
