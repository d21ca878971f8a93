#pragma once

#include "levels/cutscenes/sequence_cutscene.hpp"

/// The show that opens the game of a secret level.
class MinigameCutscene : public SequenceCutscene {
protected:
    using SequenceCutscene::SequenceCutscene;

    /// A show keeps its time as a running sum of these, in doubles: a quarter second then lasts 16 frames.
    static constexpr double FrameSeconds = 1.0 / 60;

    /// A step: walks the cat to the right, and stops it with its centre on that x.
    void walkHeroTo(double centreX);
};

/// Walls the cat into the present view, until the game is decided.
void lockView(Level& level);
/// Gives the camera the layout's side margins back.
void unlockView(Level& level);
