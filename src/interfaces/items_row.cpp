/*
 * Lays out one icon for each item of the current level and plays clips on them by slot number,
 * counted from 0.
 */
#include "interfaces/items_row.hpp"

#include "sprites/game_sprite.hpp"
#include "sprites/hud/hud_sprites.hpp"
#include "utils.hpp"

namespace {

constexpr double StepPerWidth = 0.144;

}  // namespace

ItemsRow::ItemsRow(int width) : ItemsRow(Step{roundToInt(width * StepPerWidth)}) {}

ItemsRow::ItemsRow(Step step) {
    const auto items = LevelItems::Items(Utils.CurrentLevel);
    // Three items with a step of 40 start at -40 and stand at -40, 0 and 40, so the middle one is
    // on the origin.
    const int left = -(step.pixels / 2) * (static_cast<int>(items.size()) - 1);
    for (const LevelItems::ItemId item : items) {
        // Taken before the push, so it is the index that the new icon is about to get.
        const int slot = count();
        itemsSprite.push_back(&emplace<GameSprite>(LevelItems::GetItemSprite(item)));
        itemsSprite.back()->x = left + slot * step.pixels;
        if (LevelItems::HasItemBeenGot(slot)) show(slot, ItemHudClip::Visible);
    }
    update();
}

void ItemsRow::show(int slot, ItemHudClip clip) {
    if (slot < count()) itemsSprite[slot]->play(clip);
}

void ItemsRow::showThisRun() {
    for (int slot = 0; slot < count(); ++slot) {
        if (Utils.isItemCollected(slot)) show(slot, ItemHudClip::Visible);
    }
}

void ItemsRow::update() {
    for (GameSprite* icon : itemsSprite) icon->updateScreenPosition();
}
