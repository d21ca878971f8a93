#pragma once

#include <functional>

#include "levels/cutscenes/minigame_cutscene.hpp"

/// The lead-in of the comet rain: the cat walks out to the middle of the field, the ground rumbles and shakes harder
/// and harder, and the view is held on the field for the rain that follows.
class CometsCutscene final : public MinigameCutscene {
public:
    /// Where the cat stops, and the middle of the held view.
    static constexpr double FieldCentre = 480;
    /// The width of the field's twelve lanes, all of which the cat must be able to reach.
    static constexpr double FieldWidth = 384;

    /// `onHeld` runs as the show ends, once the view is held.
    CometsCutscene(Level& level, std::function<void()> onHeld);

private:
    void quake(double power, int frames, bool rumbles = false);
};
