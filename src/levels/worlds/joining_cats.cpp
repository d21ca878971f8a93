/*
 * Places a cat that has not joined yet in its level and starts the joining cutscene when the hero
 * comes near. The table holds what differs between the cats; the script holds the course they
 * share, from the check of the inventory through the waiting to the single start of the scene.
 */
#include "levels/worlds/joining_cats.hpp"

#include <algorithm>

#include "entities/hero.hpp"
#include "entities/npcs/cat_npc.hpp"
#include "entities/npcs/npcs_manager.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/cutscenes/joining_cutscene.hpp"
#include "levels/level.hpp"

namespace {

// A cat is met from 40 px before its x: the big one waits at 1240 and is met past 1200. The dark
// and the glide cat also have a far edge, 40 px beyond.
constexpr JoiningCat Joinings[] = {
    {.cat = Cat::Big,
     .item = LevelItems::ITEM_BIG_CAT,
     .line = "npc_big_cat_1",
     .waitsAt = {1240, 176},
     .isMetAt = [](Point hero) { return hero.x > 1200; },
     .viewStopsAt = 1232,
     .framesBeforeLine = 31,
     .framesBeforeTurn = 1},
    {.cat = Cat::Water,
     .item = LevelItems::ITEM_WATER_CAT,
     .line = "npc_water_cat_1",
     .waitsAt = {1048, 96},
     .isMetAt = [](Point hero) { return hero.x > 1008; },
     .viewStopsAt = 1056,
     .framesBeforeLine = 31},
    {.cat = Cat::Dark,
     .item = LevelItems::ITEM_DARK_CAT,
     .line = "npc_dark_cat_1",
     .waitsAt = {920, 176},
     .isMetAt = [](Point hero) { return hero.y < 256 && hero.x > 880 && hero.x < 960; },
     .watchesHero = true,
     .isFramed = true},
    {.cat = Cat::Small,
     .item = LevelItems::ITEM_SMALL_CAT,
     .line = "npc_small_cat_1",
     .waitsAt = {1168, 272},
     .isMetAt = [](Point hero) { return hero.x > 1128 && hero.y < 320; },
     .isFramed = true},
    {.cat = Cat::Glide,
     .item = LevelItems::ITEM_GLIDE_CAT,
     .slot = 0,
     .line = "npc_glide_cat_1",
     .waitsAt = {1808, 176},
     .isMetAt = [](Point hero) { return hero.y < 240 && hero.x > 1768 && hero.x < 1848; },
     .watchesHero = true},
};

class JoiningScript : public LevelScript {
public:
    JoiningScript(Level& level, Cat cat) : LevelScript(level), joining(joiningOf(cat)) {
        // Leaves `waiting` empty, which makes every later `update` return at once.
        if (LevelItems::HasItem(joining.item)) return;
        // Half a view is added because the margin bounds the view's right edge, while
        // `viewStopsAt` is meant for its centre.
        if (joining.viewStopsAt) level.camera->RIGHT_MARGIN = *joining.viewStopsAt + level.camera->HALF_WIDTH;
        waiting = &level.npcsManager->npcs.emplace<CatNPC>(level, joining, NPCPlacement{.at = joining.waitsAt});
    }

    void update() override {
        if (!waiting || !joining.isMetAt(level.hero().position())) return;
        level.startCutscene(std::make_unique<JoiningCutscene>(level, joining, *waiting));
        // Without this the next update could start the scene again.
        waiting = nullptr;
    }

private:
    const JoiningCat& joining;
    Handle<NPC> waiting;
};

}  // namespace

// Call it only with a cat that has an entry in the table.
const JoiningCat& joiningOf(Cat cat) {
    return *std::ranges::find(Joinings, cat, &JoiningCat::cat);
}

Maker<LevelScript> joiningCat(Cat cat) {
    return make<JoiningScript>(cat);
}
