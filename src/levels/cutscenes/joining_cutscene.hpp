#pragma once

#include "base/direction.hpp"
#include "levels/cutscenes/sequence_cutscene.hpp"

class NPC;
struct JoiningCat;

/// A waiting cat says its line, turns, and walks out of sight, or fades away where a wall stops it. It joins the party if the level is then won.
class JoiningCutscene final : public SequenceCutscene {
public:
    JoiningCutscene(Level& level, const JoiningCat& joining, NPC& cat);

private:
    void overState() override;
    bool hasLeft() const;
    /// Whether the walking cat has made no headway for a while, as against a wall.
    bool isHeldUp();
    bool hasFaded();

    const JoiningCat& joining;
    NPC& cat;
    Direction wayOut = RIGHT;
    double lastX = 0;
    int framesHeldUp = 0;
};
