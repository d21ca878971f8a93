#pragma once

#include "base/handle.hpp"
#include "display/container.hpp"
#include "levels/cutscenes/sequence_cutscene.hpp"

class TutorialCollision;

/// Points out the cat and helper buttons, once in a game: all else goes dark, and they blink.
class CatButtonCutscene : public SequenceCutscene {
public:
    /// Its entry of `gameProgression`.
    static constexpr int Progression = 1;

    explicit CatButtonCutscene(Level& level);

    bool hasLetterbox() const override { return false; }

private:
    void buildShade();
    void muteStartSign();
    void fadeShade(double change);
    void blinkButtons();
    void overState() override;

    Container shade;
    /// The sign beside the start, whose balloon would draw the eye away.
    Handle<TutorialCollision> tCollision;
};
