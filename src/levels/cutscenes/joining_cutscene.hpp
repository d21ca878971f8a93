#pragma once

#include "base/direction.hpp"
#include "levels/cutscenes/sequence_cutscene.hpp"

class NPC;
struct JoiningCat;

/// A waiting cat says its line, turns, and walks out of sight. It joins the party if the level is then won.
class JoiningCutscene final : public SequenceCutscene {
public:
    JoiningCutscene(Level& level, const JoiningCat& joining, NPC& cat);

private:
    void overState() override;
    bool hasLeft() const;

    const JoiningCat& joining;
    NPC& cat;
    Direction wayOut = RIGHT;
};
