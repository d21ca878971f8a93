#pragma once

#include "entities/npcs/npc.hpp"
#include "levels/script_types.hpp"

/// The entry of `gameProgression` that is set once the elder acorn has opened the way to the oak's key.
inline constexpr int OakKeyProgression = 0;

struct TalkerKind {
    NPCType type;
    NPCLook look;
    NPCHabits habits{};
    /// Placed with this string id, it asks the player to rate the game.
    int rateId = 0;
};

/// A villager, who only stands, looks around and speaks.
class TalkerNPC : public NPC {
public:
    /// For any type but the cat, the gate keepers and the shop keeper.
    static std::unique_ptr<TalkerNPC> create(Level& level, NPCType type, const NPCPlacement& placement);

    TalkerNPC(Level& level, const TalkerKind& kind, const NPCPlacement& placement);

    const NPCType type;

private:
    void updateStanding() override { follow(habits); }

    const NPCHabits habits;
};
