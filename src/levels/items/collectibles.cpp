/*
 * Defines the two collectibles that carry an index, bells and keys, which leave their movement to
 * Item.
 */
#include "levels/items/collectibles.hpp"

#include "levels/level_numbers.hpp"
#include "sound_system.hpp"
#include "sprites/items/item_sprites.hpp"
#include "utils.hpp"

// The first state is entered here and not in Item's constructor, where a virtual call could not
// reach this class's standingAnimation().
BellItem::BellItem(Level& level, double x, double y, int index) : Item(level, x, y, BellItemSprite, index) {
    stateMachine.setState(ItemState::Standing);
}

void BellItem::standingAnimation() {
    Item::standingAnimation();
    // These two guessing games hide a bell, and a hop would give it away.
    if (Utils.CurrentLevel == ThreePotsLevel || Utils.CurrentLevel == MudGameLevel) sprite->hold(ItemClip::Stand);
}

KeyItem::KeyItem(Level& level, double x, double y, int index) : Item(level, x, y, KeyItemSprite, index) {
    stateMachine.setState(ItemState::Standing);
}

// Replaces Item's version without calling it, so it must report the index itself.
void KeyItem::collectedAnimation() {
    SoundSystem::PlaySound("pot_collected");
    sprite->play(ItemClip::Large);
    Utils.ItemCollected(index);
}
