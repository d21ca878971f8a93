#include "levels/collisions/mistery_collision.hpp"

#include <algorithm>
#include <optional>

#include "entities/hero.hpp"
#include "game_utils/level_items.hpp"
#include "levels/collisions/blocks/block_collision.hpp"
#include "levels/collisions/collisions_manager.hpp"
#include "levels/level.hpp"
#include "utils.hpp"

namespace {

/// The ways to find a secret, of which any one will do. Areas are in the pixels of the level that has the secret.
struct Secret {
    int index;
    /// That collectible has been taken, in this run or an earlier one.
    std::optional<int> collectible = {};
    /// The cat has been in that area, or on the mark itself.
    std::optional<Rect> place = {};
    bool isOwnPlace = false;
    /// Every brick in that area has been broken.
    std::optional<Rect> bricks = {};
    /// The door with that id has been opened.
    std::optional<int> door = {};
    /// The player owns what is to be had there.
    std::optional<LevelItems::ItemId> reward = {};
};

constexpr Secret Secrets[] = {
    {.index = 0, .collectible = 0},
    {.index = 1, .collectible = 1, .bricks = Rect{464, 160, 128, 128}},
    {.index = 2, .collectible = 0, .isOwnPlace = true},
    {.index = 3, .collectible = 2},
    {.index = 4, .collectible = 0},
    {.index = 5, .collectible = 1},
    {.index = 6, .collectible = 0},
    {.index = 7, .collectible = 2},
    {.index = 8, .collectible = 1},
    {.index = 9, .collectible = 0},
    {.index = 10, .place = Rect{1168, 48, 240, 64}},
    {.index = 11, .collectible = 0},
    {.index = 12, .place = Rect{2192, 400, 192, 176}},
    {.index = 13, .collectible = 2},
    {.index = 14, .collectible = 1},
    {.index = 15, .collectible = 1},
    {.index = 16, .collectible = 0},
    {.index = 17, .collectible = 0},
    {.index = 18, .door = 4},
    {.index = 19, .collectible = 0},
    {.index = 20, .collectible = 0},
    {.index = 21, .collectible = 1},
    {.index = 22, .collectible = 0},
    {.index = 23, .place = Rect{1776, 608, 144, 80}},
    {.index = 24, .place = Rect{1296, 168, 128, 48}},
    {.index = 25, .collectible = 0},
    {.index = 26, .collectible = 1},
    {.index = 27, .collectible = 0},
    {.index = 28, .collectible = 0},
    {.index = 29, .collectible = 1},
    {.index = 30, .place = Rect{1456, 160, 112, 80}, .reward = LevelItems::ITEM_GLIDE_CAT},
    {.index = 31, .place = Rect{752, 400, 144, 64}},
    {.index = 32, .collectible = 0, .place = Rect{752, 368, 32, 32}},
    {.index = 33, .collectible = 1},
    {.index = 34, .collectible = 0},
    {.index = 35, .collectible = 0},
    {.index = 36, .collectible = 1},
    {.index = 37, .place = Rect{1373, 188, 101, 32}},
};

bool isTaken(int collectible) {
    return Utils.isItemCollected(collectible) || LevelItems::HasItemBeenGot(collectible);
}

}  // namespace

MisteryCollision::MisteryCollision(Level& level, double x, double y, double size, int index)
    : Collision(level, x, y), RADIUS(size / 2), index(index) {
    WIDTH = HEIGHT = size;
}

bool MisteryCollision::isConditionReached() {
    const Secret* secret = std::ranges::find(Secrets, index, &Secret::index);
    if (secret == std::end(Secrets)) return false;

    const Rect cat = level.hero().getAABB();
    if (secret->place && cat.intersects(*secret->place)) conditionReached = true;
    if (secret->isOwnPlace && cat.contains(position())) conditionReached = true;

    return conditionReached || (secret->collectible && isTaken(*secret->collectible)) ||
           (secret->bricks && getBricksAmount(*secret->bricks) == 0) ||
           (secret->door && Utils.Slot.doorUnlocked[*secret->door]) ||
           (secret->reward && LevelItems::HasItem(*secret->reward));
}

int MisteryCollision::getBricksAmount(const Rect& area) const {
    const auto isInside = [&](const SmallBrickCollision* brick) { return area.contains(brick->position()); };
    return static_cast<int>(
        std::ranges::count_if(level.collisionsManager->collisions.all<SmallBrickCollision>(), isInside));
}
