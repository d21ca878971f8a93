#pragma once

#include <list>

#include "sprites/game_sprite.hpp"

class MapCamera;
class MapParticlesManager;
struct MapLoader;

/// A coin on the world map, which glints now and then.
struct MapCoin {
    /// From its position.
    static constexpr Rect TapBox{-4, -8, 20, 28};

    explicit MapCoin(Point position);

    void update();
    /// Where it can be tapped.
    Rect getAABB() const;

    Point position;
    GameSprite sprite;
    bool dead = false;
};

/// The few coins that lie, at each visit anew, near the levels that the player has earned.
class MapCoins {
public:
    MapCoins(const MapLoader& loader, MapParticlesManager& particles);

    /// Collects every coin under that point of the map.
    void processInput(Point point);
    void update();
    void updateScreenPosition(const MapCamera& camera);

    const std::list<MapCoin>& all() const { return coins; }

private:
    void collect(MapCoin& coin);

    MapParticlesManager& particles;
    std::list<MapCoin> coins;
};
