#pragma once

#include "entities/npcs/talker_npc.hpp"

/// A villager who asks for a rating until the player gives one, and shows the reward until it has been taken.
class RateMeNPC final : public TalkerNPC {
public:
    static bool isGameRated();

    RateMeNPC(Level& level, const TalkerKind& kind, const NPCPlacement& placement);

    void update() override;
    void updateScreenPosition(const ScreenCamera& camera) override;

private:
    void heroInteractionStart() override;
    void heroInteractionEnd() override;
    void fadeInFreeCoins();

    GameSprite freeCoinsImage;
};
