/*
 * Builds the level's characters from its script records, keeps them, and passes each frame's
 * update and screen position on to them. It also finds particular characters for callers, who must
 * be ready for null.
 */
#include "entities/npcs/npcs_manager.hpp"

#include "base/numbers.hpp"
#include "entities/npcs/cat_npc.hpp"
#include "entities/npcs/keepers.hpp"
#include "entities/npcs/rate_me_npc.hpp"
#include "levels/level.hpp"
#include "levels/scripts_manager.hpp"
#include "levels/worlds/joining_cats.hpp"

namespace {

std::unique_ptr<NPC> makeNPC(Level& level, const NPCRecord& record) {
    const NPCPlacement placement{.at = {record.x, record.y},
                                 .direction = record.width == 0 ? LEFT : RIGHT,
                                 .stringId = truncToInt(record.height)};
    switch (record.type) {
        case NPCType::BigCat: return std::make_unique<CatNPC>(level, joiningOf(Cat::Big), placement);
        case NPCType::BellGuy: return std::make_unique<BellGuyNPC>(level, placement);
        case NPCType::Panda: return std::make_unique<PandaNPC>(level, placement);
        case NPCType::ShopIslander: return std::make_unique<ShopIslanderNPC>(level, placement);
        default: return TalkerNPC::create(level, record.type, placement);
    }
}

}  // namespace

NPCsManager::NPCsManager(Level& level) {
    for (const NPCRecord& record : level.scriptsManager->levelNPCs) npcs.add(makeNPC(level, record));
}

void NPCsManager::update() {
    npcs.updateEach([](NPC& npc) {
        // Moves first, so that the talk boxes are tested where the character now stands.
        npc.update();
        npc.checkHeroCollisionDetection();
    });
}

void NPCsManager::updateScreenPositions(const ScreenCamera& camera) {
    for (NPC& npc : npcs) npc.updateScreenPosition(camera);
}

NPC* NPCsManager::findTalker(NPCType type) const {
    NPC* found = nullptr;
    for (TalkerNPC* talker : npcs.all<TalkerNPC>()) {
        // Goes on after a match, so the last of that type wins. Characters that are not a
        // TalkerNPC, such as the gate keepers, are never found.
        if (talker->type == type) found = talker;
    }
    return found;
}

NPC* NPCsManager::getRateMeNPC() const {
    return npcs.last<RateMeNPC>();
}
