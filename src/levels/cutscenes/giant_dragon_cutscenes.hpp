#pragma once

#include "levels/cutscenes/brick_cutscene.hpp"

class GiantDragonEnemy;

/// Walls the cat into the dragon's arena, bricks up the way back, flies the dragon in and bricks up the way on.
class GiantDragonBossStartCutscene : public BrickCutscene {
public:
    explicit GiantDragonBossStartCutscene(Level& level);

private:
    void overState() override;
    void everyFrame() override { holdHero(); }

    /// A cat that has come in far keeps to the arena's left edge while the dragon comes, and is let go of.
    void holdHero();
    void flyIn();

    /// Nothing can beat it before this cutscene releases it.
    GiantDragonEnemy& giantDragon;
};

/// Bursts the six bricks and opens the arena again.
class GiantDragonBossEndCutscene : public BrickCutscene {
public:
    explicit GiantDragonBossEndCutscene(Level& level);

private:
    void overState() override;
};
