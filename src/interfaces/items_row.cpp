#include "interfaces/items_row.hpp"

#include "sprites/game_sprite.hpp"
#include "sprites/hud/hud_sprites.hpp"
#include "utils.hpp"

namespace {

constexpr double StepPerWidth = 0.144;

}  // namespace

ItemsRow::ItemsRow(int width) {
    const auto items = LevelItems::Items(Utils.CurrentLevel);
    const int step = roundToInt(width * StepPerWidth);
    const int left = -(step / 2) * (static_cast<int>(items.size()) - 1);
    for (const LevelItems::ItemId item : items) {
        const int slot = count();
        itemsSprite.push_back(&emplace<GameSprite>(LevelItems::GetItemSprite(item)));
        itemsSprite.back()->x = left + slot * step;
        if (LevelItems::HasItemBeenGot(slot)) show(slot, ItemHudClip::Visible);
    }
    update();
}

void ItemsRow::show(int slot, ItemHudClip clip) {
    if (slot < count()) itemsSprite[slot]->play(clip);
}

void ItemsRow::update() {
    for (GameSprite* icon : itemsSprite) icon->updateScreenPosition();
}
