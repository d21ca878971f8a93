#pragma once

#include <memory>

#include "levels/script_types.hpp"
#include "sprites/game_sprite.hpp"

class Level;
class ScreenCamera;

/// A prop that never blocks or hurts anything. As it is, it shows what its row in decoration_kinds.hpp says.
class Decoration {
public:
    Decoration(Level& level, const DecorationRecord& record);
    virtual ~Decoration() = default;

    virtual void update() {}
    /// A head pound.
    virtual void shake() {}
    virtual void updateScreenPosition(const ScreenCamera& camera);

protected:
    /// For one that makes its own picture.
    Decoration(Level& level, Point position) : level(level), position(position) {}

    GameClip& clip() const { return sprite->gfxHandleClip(); }

    Level& level;
    Point position;
    std::unique_ptr<GameSprite> sprite;
};
