/*
 * Pairs a condition with a reward through `once`: when enough props are blown, or enough
 * butterflies or dark coins caught, the items manager creates the bell of the given slot.
 */
#include "levels/worlds/bonus_bells.hpp"

#include "levels/decorations/decorations_manager.hpp"
#include "levels/items/butterfly_item.hpp"
#include "levels/items/coins.hpp"
#include "levels/items/items_manager.hpp"
#include "levels/worlds/triggers.hpp"

namespace {

constexpr int DarkCoinsInLevel = 3;

Maker<LevelScript> bellForCatching(int count, int& caught, int slot) {
    // `caught` is held by reference, so the test sees catches made after the script was built.
    // `count` is copied, as the parameter is gone once this function returns.
    return once([count, &caught](const Level&) { return caught >= count; },
                [slot, &caught](Level& level) {
                    caught = 0;
                    level.itemsManager->createBonusBell(slot);
                });
}

}  // namespace

Maker<LevelScript> bellForBlowing(int count, DecorationType prop, int slot) {
    return once([=](const Level& level) { return level.decorationsManager->countBlown(prop) >= count; },
                [=](Level& level) { level.itemsManager->createBonusBell(slot); });
}

Maker<LevelScript> bellForButterflies(int slot) {
    return bellForCatching(ButterflyItem::Count, ButterflyItem::CAUGHT_COUNTER, slot);
}

Maker<LevelScript> bellForDarkCoins(int slot) {
    return bellForCatching(DarkCoinsInLevel, DarkCoinItem::CAUGHT_COUNTER, slot);
}
