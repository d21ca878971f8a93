#include "levels/collisions/coins_circle_collision.hpp"

#include "levels/collisions/orbit.hpp"

namespace {

/// A ring has one coin for this much of its radius.
constexpr double RadiusPerCoin = 4;
constexpr double TurnSpeed = 0.015;

}  // namespace

CoinsCircleCollision::CoinsCircleCollision(Level& level, double x, double y, double radius, bool hasRedCoin)
    : Collision(level, x, y), RADIUS(radius) {
    for (int index = 0; index < roundToInt(RADIUS / RadiusPerCoin); ++index) {
        if (index == 0 && hasRedCoin) {
            coins.emplace<DarkCoinItem>(level, x, y + RADIUS);
        } else {
            coins.emplace<CoinItem>(level, x, y);
        }
    }
    placeCoins();
}

void CoinsCircleCollision::update() {
    angle -= TurnSpeed;
    for (Coin& coin : coins) coin.update();
    // Placed last, so that a red coin that has been taken rides on instead of rising.
    placeCoins();
}

void CoinsCircleCollision::checkEntitiesCollision() {
    coins.updateEach([](Coin& coin) { coin.checkEntitiesCollision(); });
}

void CoinsCircleCollision::updateScreenPosition(const ScreenCamera& camera) {
    for (Coin& coin : coins) coin.updateScreenPosition(camera);
}

void CoinsCircleCollision::placeCoins() {
    for (std::size_t index = 0; index < coins.size(); ++index) {
        Coin* coin = coins[index];
        if (!coin) continue;
        const Point centre = position() + orbitDirection(angle, index, coins.size()) * RADIUS;
        coin->xPos = centre.x - Coin::Size / 2.0;
        coin->yPos = centre.y - Coin::Size / 2.0;
    }
}
