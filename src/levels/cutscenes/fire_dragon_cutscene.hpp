#pragma once

#include "base/handle.hpp"
#include "levels/cutscenes/cutscene.hpp"

class GiantFireDragonEnemy;

/// Holds the cat on the crater's rim, bricks up the climb behind it, and lets the fire dragon fly in and give chase.
class GiantFireDragonBossStartCutscene : public Cutscene {
public:
    explicit GiantFireDragonBossStartCutscene(Level& level);

private:
    void runStep() override;
    void overState() override;

    void holdHero();
    void layBricks();
    void callDragon();
    void awaitDragon();
    void startChase();

    Handle<GiantFireDragonEnemy> giantDragon;
    int counter1 = -30;
    int counter2 = 0;
    int counter3 = 0;
};
