#pragma once

#include "game_utils/state_machine.hpp"
#include "levels/collisions/blocks/melting_block_collision.hpp"

/// A brick that flashes a warning and then burns for two seconds, over and over, until the ice bird cools it for good.
class HotBrickCollision : public MeltingBlockCollision {
public:
    /// A brick that starts late is out of step with its neighbours.
    HotBrickCollision(Level& level, double x, double y, BlockSize size, bool startsLate);

    void update() override;
    void checkEntitiesCollision() override;
    void reset() override;
    State phase() const override { return stateMachine.currentState(); }

private:
    void startMelting() override;
    void steam();

    StateMachine stateMachine;
    int stateFrames = 0;
    int puffsLeft;
};
