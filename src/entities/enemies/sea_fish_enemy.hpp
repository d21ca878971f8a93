#pragma once

#include "entities/enemies/enemy.hpp"

/// A fish that bobs to and fro along its path, gliding past each end before it has turned round.
/// A reset leaves it in the state that it was in.
class SeaFishEnemy : public Enemy {
public:
    SeaFishEnemy(Level& level, const EnemyRecord& record);

    void update() override;
    void updateScreenPosition(const ScreenCamera& camera) override;

protected:
    /// For a relative that swims the same way. Its clips are those of `FishClip`.
    SeaFishEnemy(Level& level, const EnemyRecord& record, const SpriteDef& look);

    /// One frame of the current state, before the move.
    virtual void updateState();

private:
    void swim();
    void updateFinBeat();
    void walkingAnimation();
    void hitAnimation() override;

    const ClipDef& swimClip;
    /// A factor on the time that each picture of the swim lasts.
    double speed_multiplier = 1;
};
