#pragma once

#include "levels/cutscenes/sequence_cutscene.hpp"

/// The show that opens the game of a secret level.
class MinigameCutscene : public SequenceCutscene {
protected:
    using SequenceCutscene::SequenceCutscene;

    /// A step: walks the cat to the right, and stops it with its centre on that x.
    void walkHeroTo(double centreX);
};

/// Walls the cat into the present view, until the game is decided.
void lockView(Level& level);
/// Gives the camera the layout's side margins back.
void unlockView(Level& level);
