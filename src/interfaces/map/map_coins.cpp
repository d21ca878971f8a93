#include "interfaces/map/map_coins.hpp"

#include <algorithm>
#include <set>
#include <vector>

#include "game_utils/level_items.hpp"
#include "game_utils/random.hpp"
#include "game_utils/save_manager.hpp"
#include "interfaces/map/map_camera.hpp"
#include "interfaces/map/map_loader.hpp"
#include "interfaces/map/map_particles.hpp"
#include "sound_system.hpp"
#include "sprites/map/map_sprites.hpp"
#include "utils.hpp"

namespace {

/// A spot whose draw is over this many in a hundred holds a coin.
constexpr double CoinThreshold = 75;
/// The longest waits for a glint, in seconds.
constexpr int LongestFirstWait = 3;
constexpr int LongestWait = 2;

/// One level for every two spots of the earned levels. A level with more spots is the likelier; a level drawn twice
/// is drawn again, so each draw is from all the spots.
std::set<int> drawLevels(const std::vector<MapLoader::Spot>& spots) {
    std::vector<int> candidates;
    for (const MapLoader::Spot& spot : spots) {
        if (Utils.Slot.levelSeqUnlocked[spot.level - 1]) candidates.push_back(spot.level);
    }
    const std::size_t wanted = std::min(candidates.size() / 2, std::set(candidates.begin(), candidates.end()).size());
    std::set<int> drawn;
    while (drawn.size() < wanted) drawn.insert(candidates[randomInt(static_cast<int>(candidates.size()))]);
    return drawn;
}

}  // namespace

MapCoin::MapCoin(Point position) : position(position), sprite(MapCoinSprite, *Utils.topWorld) {
    sprite.gfxHandleClip().setFrameDuration(0, 1 + randomInt(LongestFirstWait));
}

void MapCoin::update() {
    GameClip& clip = sprite.gfxHandleClip();
    if (!clip.isComplete()) return;
    clip.setFrameDuration(0, 1 + randomInt(LongestWait));
    clip.playFrom(1);
}

Rect MapCoin::getAABB() const {
    return TapBox.moved(position.x, position.y);
}

MapCoins::MapCoins(const MapLoader& loader, MapParticlesManager& particles) : particles(particles) {
    const std::set<int> levels = drawLevels(loader.mapCoins);
    for (const MapLoader::Spot& spot : loader.mapCoins) {
        if (levels.contains(spot.level) && randomUnit() * 100 > CoinThreshold) coins.emplace_back(spot.position);
    }
}

void MapCoins::processInput(Point point) {
    for (MapCoin& coin : coins) {
        if (!coin.dead && coin.getAABB().contains(point)) collect(coin);
    }
}

void MapCoins::collect(MapCoin& coin) {
    SoundSystem::PlaySound("coin");
    coin.dead = true;
    particles.itemSparkles(coin.getAABB().centre());
    ++Utils.Slot.playerInventory[LevelItems::ITEM_COIN];
    SaveManager::SaveInventory();
}

void MapCoins::update() {
    coins.remove_if([](const MapCoin& coin) { return coin.dead; });
    for (MapCoin& coin : coins) coin.update();
}

void MapCoins::updateScreenPosition(const MapCamera& camera) {
    for (MapCoin& coin : coins) camera.place(coin.sprite, coin.position);
}
