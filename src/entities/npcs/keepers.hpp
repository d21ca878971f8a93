#pragma once

#include "entities/npcs/npc.hpp"

/// Opens the coin shop each time the cat walks up to him.
class ShopIslanderNPC final : public NPC {
public:
    ShopIslanderNPC(Level& level, const NPCPlacement& placement);

    void update() override;
    /// Clear of his stall's roof.
    double getBalloonYOffset() const override { return -56; }

private:
    void updateStanding() override { follow({}); }
    void heroInteractionStart() override;
};

/// The keeper of a bell gate who walks to its lever, and stays there ever after.
class BellGuyNPC final : public NPC {
public:
    static constexpr double PostPastLever = 560;

    BellGuyNPC(Level& level, const NPCPlacement& placement);

private:
    void updateStanding() override;
    void updateWalking() override;
};

/// The keeper of a bell gate who falls asleep, and stays so ever after.
class PandaNPC final : public NPC {
public:
    static constexpr State GoingToSleep{"IS_GOING_TO_SLEEP_STATE"};
    static constexpr State Sleeping{"IS_SLEEPING_STATE"};

    PandaNPC(Level& level, const NPCPlacement& placement);

    void update() override;
    double getBalloonXOffset() const override { return 12; }

private:
    void updateStanding() override { follow({.facesHero = false, .looksAround = false}); }
    void snore();

    int z_counter = 0;
};
