#pragma once

#include "levels/cutscenes/sequence_cutscene.hpp"

class NPC;
struct BellGate;

/// A gate's keeper counts the player's bells, and then lets the cat pass for good or sends it back.
class GateCutscene final : public SequenceCutscene {
public:
    GateCutscene(Level& level, const BellGate& gate);

private:
    void meetPanda();
    void meetBellGuy();
    void walkToLever();
    void sendHeroBack();
    void overState() override;

    const BellGate& gate;
    const bool hasEnough;
    /// Null if the layout lacks him: the gate then works without a word.
    NPC* const keeper;
};
