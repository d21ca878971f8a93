/*
 * Looks for a coin to fly to, and collects the standing coins that the bat touches at a multiple
 * of their worth. freeCoins supplies both the search and the collecting, while coinTarget holds
 * the one being sought. Collecting does not depend on the target, so coins along the way are taken
 * too.
 */
#include "entities/helpers/golden_bat_helper.hpp"

#include "levels/collisions/coins_circle_collision.hpp"
#include "levels/collisions/collisions_manager.hpp"
#include "levels/items/items_manager.hpp"
#include "levels/level.hpp"
#include "levels/level_numbers.hpp"
#include "sound_system.hpp"
#include "sprites/helpers/helper_sprites.hpp"
#include "utils.hpp"

namespace {

constexpr int Multiplier = 2;

}  // namespace

GoldenBatHelper::GoldenBatHelper(Level& level)
    : SeekerHelper(level, GoldenBatHelperSprite,
                   {Action{"TARGET_COIN_ACTION"}, State{"IS_TARGETING_COIN_STATE"}, State{"IS_POST_COIN_STATE"}}) {}

std::vector<Coin*> GoldenBatHelper::freeCoins() const {
    std::vector<Coin*> coins = level.itemsManager->items.all<Coin>();
    // The coins of the rings join the list after this test, so it covers the loose ones alone.
    std::erase_if(coins, [](const Coin* coin) { return coin->IS_FROZEN; });
    for (const auto* ring : level.collisionsManager->collisions.all<CoinsCircleCollision>()) {
        for (Coin& coin : ring->coins) coins.push_back(&coin);
    }
    return coins;
}

// In the two games below the bat seeks nothing, but act still collects a coin that it happens to
// touch. With the surface at 200, a coin at 199 passes the depth test, as 200 > 200 is false, and
// one at 200 does not.
bool GoldenBatHelper::findTarget() {
    // It would give away where these games hide their prizes.
    if (Utils.CurrentLevel == ThreePotsLevel || Utils.CurrentLevel == MudGameLevel) return false;
    for (Coin* coin : freeCoins()) {
        if (!coin->isInsideInnerScreen() || !isInReach(coin->position(), coin->midPoint())) continue;
        // A coin that is flush with the surface is just beyond its touch, and it would hover there for good.
        if (isOutOfDepth(coin->yPos + 1)) return false;
        coinTarget = coin;
        return true;
    }
    return false;
}

// Gives nothing once the coin is dead or gone, whoever took it.
std::optional<Point> GoldenBatHelper::targetMiddle() const {
    if (!coinTarget || coinTarget->dead) return std::nullopt;
    return coinTarget->midPoint();
}

void GoldenBatHelper::act() {
    for (Coin* coin : freeCoins()) {
        if (!coin->isIn(ItemState::Standing) || !touches(*coin)) continue;
        SoundSystem::PlaySound("coin");
        coin->collectedAndApplyMultiplier(Multiplier);
    }
}
