/*
 * Creates the level's items from its layout records and drives them each frame. In a normal frame
 * update() moves each item and then tests it against the cat; in a frozen one only updateFreeze()
 * runs, which does nothing unless a kind overrides it, as the bottle does. Butterflies and prize
 * bells join the same list during play.
 */
#include "levels/items/items_manager.hpp"

#include "entities/hero.hpp"
#include "levels/items/bottle_item.hpp"
#include "levels/items/coins.hpp"
#include "levels/items/collectibles.hpp"
#include "levels/items/golden_cat_item.hpp"
#include "levels/level.hpp"
#include "levels/level_data.hpp"
#include "levels/scripts_manager.hpp"

namespace {

constexpr int CoinPictures = 4;
constexpr int FramesPerCoinPicture = 10;

std::unique_ptr<Item> createItem(Level& level, const ItemRecord& record) {
    // For bells and keys the record's width holds the index of the collectible; the other kinds
    // ignore it.
    const int slot = truncToInt(record.width);
    switch (record.type) {
        case ItemType::Bell: return std::make_unique<BellItem>(level, record.x, record.y, slot);
        case ItemType::Key: return std::make_unique<KeyItem>(level, record.x, record.y, slot);
        case ItemType::Bottle: return std::make_unique<BottleItem>(level, record.x, record.y);
        case ItemType::Coin: return std::make_unique<CoinItem>(level, record.x, record.y);
        case ItemType::DarkCoin: return std::make_unique<DarkCoinItem>(level, record.x, record.y);
    }
    // A type without a case gives null, and the constructor hands that to addSlot() as well.
    return nullptr;
}

}  // namespace

ItemsManager::ItemsManager(Level& level) : level(level) {
    // These counters are static and outlive a level, so each new manager has to clear them.
    ButterflyItem::CAUGHT_COUNTER = 0;
    DarkCoinItem::CAUGHT_COUNTER = 0;

    const ScriptsManager& scripts = *level.scriptsManager;
    for (const ItemRecord& record : scripts.levelItems) items.addSlot(createItem(level, record));
    items.emplace<GoldenCatItem>(level, scripts.goldenCatXPos, scripts.goldenCatYPos);
}

void ItemsManager::postInit() {
    for (Item& item : items) item.postInit();
}

void ItemsManager::update() {
    // Each picture lasts 10 frames, a whole spin 40. Frozen frames do not come through here, so
    // the coins stop with the level.
    if (++coin_frame_counter == FramesPerCoinPicture) {
        coin_frame_counter = 0;
        coin_frame = (coin_frame + 1) % CoinPictures;
    }
    items.updateEach([](Item& item) {
        item.update();
        item.checkEntitiesCollision();
    });
}

void ItemsManager::updateFreeze() {
    for (Item& item : items) item.updateFreeze();
}

void ItemsManager::updateScreenPositions(const ScreenCamera& camera) {
    for (Item& item : items) item.updateScreenPosition(camera);
}

void ItemsManager::createButterflies() {
    // A bottle gets here from inside the updateFreeze() loop, so `items` must bear being added to
    // while it is walked.
    ButterflyItem::CAUGHT_COUNTER = 0;
    for (int kind = 0; const Point spot : level.levelData->butterflyPositions) {
        items.emplace<ButterflyItem>(level, spot.x, spot.y, kind++);
    }
}

Item& ItemsManager::createBonusBell(int index) {
    const Hero& hero = level.hero();
    Item& bell = items.emplace<BellItem>(level, hero.centre().x, hero.yPos - Item::BonusHeight, index);
    // The constructor has already put the bell in Standing; this moves it to Bonus before its
    // first update.
    bell.stateMachine.setState(ItemState::Bonus);
    bell.updateScreenPosition(*level.camera);
    return bell;
}
