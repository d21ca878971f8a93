#pragma once

#include "base/slot_list.hpp"
#include "entities/npcs/npc.hpp"
#include "levels/script_types.hpp"

/// Builds the level's friendly characters from its layout, and runs them before the cat moves.
class NPCsManager {
public:
    explicit NPCsManager(Level& level);

    void update();
    void updateScreenPositions(const ScreenCamera& camera);

    /// The last villager of that type, or null.
    NPC* findTalker(NPCType type) const;
    /// The last who asks for a rating, or null.
    NPC* getRateMeNPC() const;

    /// In layout order, followed by what scripts have added.
    SlotList<NPC> npcs;
};
