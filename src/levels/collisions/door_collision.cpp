/*
 * Blocks two grid cells, one above the other, until the cat touches the door with a key to spare.
 * The lock then blinks, the two leaves play their opening, and the cells are emptied. The key is
 * taken and the save written only when the leaves have finished, so until then the door counts as
 * one that has a claim on a key.
 */
#include "levels/collisions/door_collision.hpp"

#include <algorithm>

#include "entities/hero.hpp"
#include "entities/particles/particles_manager.hpp"
#include "game_utils/level_items.hpp"
#include "game_utils/save_manager.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/collisions/collisions_manager.hpp"
#include "levels/level.hpp"
#include "levels/level_data.hpp"
#include "sound_system.hpp"
#include "sprites/collisions/door_sprites.hpp"
#include "sprites/items/item_sprites.hpp"
#include "utils.hpp"

namespace {

constexpr State Closed{"IS_CLOSED_STATE"};
constexpr State Unlocking{"IS_UNLOCKING_STATE"};
constexpr State Opening{"IS_OPENING_STATE"};
constexpr State Open{"IS_OPEN_STATE"};

constexpr Action Unlock{"OPEN_ACTION"};
constexpr Action End{"END_ACTION"};

// Wider than the door, because a cat that is kept out can only stand beside it. A door at 224 is
// reached from 208 to 272.
constexpr Rect Reach{-16, 0, 64, 32};
constexpr Point LockOffset{0, 4};
/// From the cat to the middle of the key that is shown over it.
constexpr Point KeyOffset{8, -24};
// Odd, so that a lock that starts out shown ends up hidden.
constexpr int LockFlips = 13;
constexpr double OpenShake = 4;
constexpr int LeftCornerPicture = 1;
constexpr int RightCornerPicture = 2;

struct SavedDoor {
    int level;
    /// Only where a level has several.
    std::optional<double> x = {};
};

/// A door's id is its place here. Saves rely on the order.
constexpr SavedDoor SavedDoors[] = {{6}, {14}, {16}, {24}, {26}, {38}, {46, 224}, {46, 272}, {46, 320}};

std::optional<int> idOfDoorAt(double x) {
    for (int id = 0; id < std::ssize(SavedDoors); ++id) {
        // An entry without an x stands for whichever door its level has, as `value_or` then
        // compares x with itself. In level 14 any door gets id 1. In level 46 a door at 272 gets
        // id 7, and one at an x that is not listed gets none.
        if (SavedDoors[id].level == Utils.CurrentLevel && SavedDoors[id].x.value_or(x) == x) return id;
    }
    return std::nullopt;
}

}  // namespace

DoorCollision::Half::Half(bool isUpper)
    : isUpper(isUpper),
      leaf(DoorCollisionSprite, *Utils.topWorld),
      leftCorner(DoorCornerCollisionSprite, *Utils.world),
      rightCorner(DoorCornerCollisionSprite, *Utils.topWorld) {
    leaf.gfxHandleClip().showFrame(1);
    leftCorner.gfxHandleClip().showFrame(LeftCornerPicture);
    rightCorner.gfxHandleClip().showFrame(RightCornerPicture);
    // One set of pictures serves both halves: the upper leaf is the lower one flipped, and the
    // corners are flipped the opposite way to their leaf.
    leaf.scaleY = isUpper ? -1 : 1;
    leftCorner.scaleY = rightCorner.scaleY = -leaf.scaleY;
}

void DoorCollision::Half::place(Point doorOnScreen) {
    const double leafY = isUpper ? 9 : 23;
    const double cornerY = isUpper ? -2 : 34;
    leaf.setPosition(doorOnScreen + Point{0, leafY});
    leftCorner.setPosition(doorOnScreen + Point{-1, cornerY});
    rightCorner.setPosition(doorOnScreen + Point{15, cornerY});
    leftCorner.sendToBack();
}

DoorCollision::DoorCollision(Level& level, double x, double y) : Collision(level, x, y), ID(idOfDoorAt(x)) {
    aabb = Reach;
    wear(DoorLockCollisionSprite, *Utils.topWorld);
    setCells(TileValue::Gate);

    stateMachine.setRules({{Closed, Unlock, Unlocking}, {Unlocking, End, Opening}, {Opening, End, Open}});
    stateMachine.setFunctionToState(Opening, [this] { openingAnimation(); });
    stateMachine.setFunctionToState(Open, [this] { openAnimation(); });
    // Has to come last. For a door saved as open, the function of `Open` hides the pictures and
    // empties the cells, so it must be registered by now and the cells must already have been
    // filled.
    stateMachine.setState(ID && Utils.Slot.doorUnlocked[*ID] ? Open : Closed);
}

bool DoorCollision::isOpen() const {
    return stateMachine.isIn(Open);
}

void DoorCollision::update() {
    if (stateMachine.isIn(Unlocking)) {
        lockBlink.update(sprite->visible);
        if (lockBlink.flips() == LockFlips) stateMachine.performAction(End);
    } else if (stateMachine.isIn(Opening) && upper.leaf.gfxHandleClip().isComplete()) {
        // Key, door and save are settled before the state ends, while this door still counts as on
        // its way.
        spendKey();
        level.camera->shake(OpenShake);
        stateMachine.performAction(End);
    }
}

void DoorCollision::checkEntitiesCollision() {
    // Leaving `Closed` at once keeps the next frame's contact from starting the door a second
    // time.
    if (!stateMachine.isIn(Closed) || !touchesHero() || !hasSpareKey()) return;
    stateMachine.performAction(Unlock);
    SoundSystem::PlaySound("item_appear");
    level.topParticlesManager->createUseItemParticles(KeyItemSprite, ItemClip::Appear);
    level.topParticlesManager->itemSparkles(SparkleColor::Yellow, level.hero().position() + KeyOffset);
}

/// A key is spent only when its door has opened, so each door that is on its way holds one.
bool DoorCollision::hasSpareKey() const {
    int onTheirWay = 0;
    level.collisionsManager->collisions.forEachOf<DoorCollision>([&](const DoorCollision& door) {
        if (door.stateMachine.isIn(Unlocking, Opening)) ++onTheirWay;
    });
    // With one key and one door already opening, 1 > 1 fails and a second door stays shut. With
    // two keys, 2 > 1 lets it start.
    return Utils.Slot.playerInventory[LevelItems::ITEM_KEY] > onTheirWay;
}

void DoorCollision::spendKey() {
    LevelItems::RemoveItem(LevelItems::ITEM_KEY, 1);
    // A door without an id still costs its key, but nothing is recorded for it.
    if (ID) Utils.Slot.doorUnlocked[*ID] = true;
    // Saved after both changes, so that the spent key and the open door are stored together.
    SaveManager::SaveItemsAndDoors();
}

void DoorCollision::openingAnimation() {
    // The leaves start together because `update` watches only the upper one to learn when both are
    // done.
    upper.leaf.gfxHandleClip().playFrom(1);
    lower.leaf.gfxHandleClip().playFrom(1);
    SoundSystem::PlaySound("door_open");
}

void DoorCollision::openAnimation() {
    // The corners stay visible, so the empty frame remains standing.
    sprite->visible = upper.leaf.visible = lower.leaf.visible = false;
    setCells(TileValue::Empty);
}

void DoorCollision::setCells(TileValue value) const {
    // The area is spelled out because this door never sets `WIDTH` and `HEIGHT`, and `fillCells`
    // would work on an empty body.
    level.levelData->setTileValueToArea({xPos, yPos, TileSize, 2 * TileSize}, value);
}

void DoorCollision::updateScreenPosition(const ScreenCamera& camera) {
    const Point onScreen = camera.toScreen(xPos, yPos);
    // The lock has its own offset from the door's corner, which the base class's placement would
    // not add.
    sprite->setPosition(onScreen + LockOffset);
    upper.place(onScreen);
    lower.place(onScreen);
}
