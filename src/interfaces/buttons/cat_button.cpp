/*
 * Builds one slot of the cat chooser and animates its caption. The constructor shows either the
 * portrait with two captions in the same place, or a locked picture when the cat's item is not
 * owned or the index lies past the table. `update` counts its calls and cross-fades the two
 * captions. On a locked slot the caption pointers stay null, and it returns at once.
 */
#include "interfaces/buttons/cat_button.hpp"

#include <optional>
#include <utility>

#include "display/image.hpp"
#include "entities/cats.hpp"
#include "game_utils/level_items.hpp"

namespace {

using enum LevelItems::ItemId;

struct CatSlot {
    /// None for the cat that the player begins with.
    std::optional<LevelItems::ItemId> item;
    Picture portrait;
    // Empty for the first cat: it needs no item, so the locked branch never uses it.
    Picture lockedPortrait;
    Picture skill;
    Picture name;
};

/// In the order of `Cat`.
constexpr CatSlot CatSlots[CatCount] = {
    {{}, "greyCatItemHudSpriteVisibleAnim_a"_hud, {}, "catIconSkill_1"_hud, "catName_0"_hud},
    {ITEM_BIG_CAT, "bigCatItemHudSpriteVisibleAnim_a"_hud, "bigCatItemHudSpriteHiddenAnim_a"_hud, "catIconSkill_2"_hud,
     "catName_1"_hud},
    {ITEM_WATER_CAT, "waterCatItemHudSpriteVisibleAnim_a"_hud, "waterCatItemHudSpriteHiddenAnim_a"_hud,
     "catIconSkill_3"_hud, "catName_2"_hud},
    {ITEM_DARK_CAT, "darkCatItemHudSpriteVisibleAnim_a"_hud, "darkCatItemHudSpriteHiddenAnim_a"_hud,
     "catIconSkill_4"_hud, "catName_3"_hud},
    {ITEM_SMALL_CAT, "smallCatItemHudSpriteVisibleAnim_a"_hud, "smallCatItemHudSpriteHiddenAnim_a"_hud,
     "catIconSkill_5"_hud, "catName_4"_hud},
    {ITEM_GLIDE_CAT, "glideCatItemHudSpriteVisibleAnim_a"_hud, "glideCatItemHudSpriteHiddenAnim_a"_hud,
     "catIconSkill_6"_hud, "catName_5"_hud},
};

constexpr double PortraitY = 0.33333;
constexpr double CaptionY = 0.75;
constexpr int SinkDepth = 8;

constexpr int HoldFrames = 120;
constexpr int FadeStepFrames = 4;
constexpr double FadeStep = 0.3;

}  // namespace

CatButton::CatButton(int index, int width, int height) : SlotButton(width, height, SinkDepth) {
    const CatSlot* cat = index < CatCount ? &CatSlots[index] : nullptr;
    if (!cat || (cat->item && !LevelItems::HasItem(*cat->item))) {
        addPicture(cat ? cat->lockedPortrait : "unkownCat"_hud, PortraitY);
        addPicture("catIconSkill_0"_hud, CaptionY);
        lock();
        return;
    }
    addPicture(cat->portrait, PortraitY);
    shownCaption = &addPicture(cat->skill, CaptionY);
    nextCaption = &addPicture(cat->name, CaptionY);
    nextCaption->setAlpha(0);
}

void CatButton::update() {
    // The first 120 calls hold the caption, then every fourth call takes a step. From an alpha of
    // 1, the steps at 124, 128 and 132 leave 0.7, 0.4 and 0.1; the one at 136 ends the fade, and
    // the captions swap roles.
    if (!shownCaption || ++shownFrames <= HoldFrames || (shownFrames - HoldFrames) % FadeStepFrames != 0) return;
    shownCaption->setAlpha(shownCaption->alpha() - FadeStep);
    nextCaption->setAlpha(nextCaption->alpha() + FadeStep);
    if (shownCaption->alpha() > 0) return;
    std::swap(shownCaption, nextCaption);
    shownFrames = 0;
}
