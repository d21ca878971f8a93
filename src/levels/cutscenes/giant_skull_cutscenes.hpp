#pragma once

#include "levels/cutscenes/brick_cutscene.hpp"

class GiantSkullEnemy;

/// Bricks up the way back, lets the giant skull stomp in and leap down, and bricks up the way on behind it.
class GiantSkullBossStartCutscene : public BrickCutscene {
public:
    explicit GiantSkullBossStartCutscene(Level& level);

private:
    void overState() override;

    void awaitHero();
    void stompIn();
    void leapDown();

    /// Nothing can beat it before this cutscene releases it.
    GiantSkullEnemy& giantSkull;
};

/// Opens both doorways of the skull's arena again.
class GiantSkullBossEndCutscene : public BrickCutscene {
public:
    explicit GiantSkullBossEndCutscene(Level& level);

private:
    void overState() override;
};
