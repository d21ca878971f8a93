/*
 * Bobs a charm over its spot and, some frames after it has been taken and has popped, turns on the
 * level's golden cat.
 */
#include "levels/items/golden_cat_item.hpp"

#include "base/numbers.hpp"
#include "levels/level.hpp"
#include "sprites/items/item_sprites.hpp"

namespace {

constexpr Rect ContactBox{0, 4, 16, 14};
constexpr double BobSpeed = 0.025;
constexpr double BobReach = 24;
constexpr int FramesUntilGolden = 20;

}  // namespace

GoldenCatItem::GoldenCatItem(Level& level, double x, double y) : Item(level, x, y, GoldenCatItemSprite) {
    aabb = ContactBox;
    stateMachine.setState(ItemState::Standing);
}

void GoldenCatItem::updateStanding() {
    bobPhase += BobSpeed;
    // Swings between the spot and 48 pixels above it.
    yPos = originalYPos - BobReach + std::sin(bobPhase) * BobReach;
}

void GoldenCatItem::updateCollected() {
    // The bob never goes below the spot, so a leap of 16 passes LeapHeight in one frame from any
    // point of it.
    const int framesAtTop = rise({.crouchFrames = 1, .leapSpeed = 16, .floatSeconds = 0.3});
    if (framesAtTop == 1) {
        // Only hidden for now: the item must live on to count to FramesUntilGolden.
        sprite->visible = false;
        explode();
    } else if (framesAtTop == FramesUntilGolden) {
        stateMachine.performAction(End);
        level.setGoldenCat();
    }
}
