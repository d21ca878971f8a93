#pragma once

#include "base/slot_list.hpp"
#include "levels/collisions/collision.hpp"
#include "levels/items/coins.hpp"

/// A ring of coins that turns round its position.
class CoinsCircleCollision : public Collision {
public:
    CoinsCircleCollision(Level& level, double x, double y, double radius, bool hasRedCoin);

    void update() override;
    void checkEntitiesCollision() override;
    void updateScreenPosition(const ScreenCamera& camera) override;

    /// A coin's slot is its place on the ring. The items manager does not know these.
    SlotList<Coin> coins;

private:
    void placeCoins();

    const double RADIUS;
    double angle = 0;
};
