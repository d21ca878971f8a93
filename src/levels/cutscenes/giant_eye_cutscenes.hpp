#pragma once

#include "base/handle.hpp"
#include "levels/cutscenes/sequence_cutscene.hpp"

class GiantEyeEnemy;

/// Holds the cat at the foot of the pit while the giant eye wakes, creeps in and opens its eyes, and lets the view
/// run with the chase once it roars.
class GiantEyeBossStartCutscene : public SequenceCutscene {
public:
    explicit GiantEyeBossStartCutscene(Level& level);

private:
    /// Nothing can harm the eye before its chase.
    GiantEyeEnemy& giantEye;
};

/// Holds the cat at the end of the hall, facing back, while the eye catches up and breaks apart.
class GiantEyeBossEndCutscene : public SequenceCutscene {
public:
    explicit GiantEyeBossEndCutscene(Level& level);

private:
    void overState() override;

    /// The manager destroys the eye in the frame in which it dies, so an empty handle means a dead eye.
    Handle<GiantEyeEnemy> giantEye;
};

/// Keeps the cat where it stands: no run, wall jump or forced move carries on through a scene.
void holdHero(Level& level);
