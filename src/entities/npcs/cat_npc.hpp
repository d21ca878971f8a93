#pragma once

#include "entities/npcs/npc.hpp"

struct JoiningCat;

/// A playable cat that has yet to join the party.
class CatNPC final : public NPC {
public:
    CatNPC(Level& level, const JoiningCat& cat, const NPCPlacement& placement);

private:
    void updateStanding() override;
    void updateWalking() override;

    const bool watchesHero;
};
