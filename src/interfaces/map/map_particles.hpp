#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "sprites/game_sprite.hpp"

class MapCamera;

/// A puff, a splash or a sparkle on the world map. Its sprite decides how it ends.
struct MapParticle {
    /// False once it is over.
    bool update();

    /// Null in a free slot.
    std::unique_ptr<GameSprite> sprite;
    Point position;
    Point velocity;
    double friction = 0;
    /// The frames for which a sparkle shines before it blinks.
    int delay = 0;
    int age = 0;
};

/// The world map's particles. The slots are taken in turn, free or not.
class MapParticlesManager {
public:
    /// The slot stays where it is, but loses its sprite when the particle ends.
    MapParticle& pushParticle(const SpriteDef& def, Point position, Point velocity = {}, double friction = 0);
    /// The burst of a collected coin.
    void itemSparkles(Point centre);

    void update();
    void updateScreenPosition(const MapCamera& camera);

private:
    std::array<MapParticle, 256> particles;
    std::size_t nextSlot = 0;
};
