#pragma once

#include "entities/enemies/enemy.hpp"

/// Shuffles to and fro, a stride at a time: along its path, or else between drops and walls.
class SnowmanEnemy final : public Enemy {
public:
    SnowmanEnemy(Level& level, const EnemyRecord& record);

    void update() override;
    void reset() override;

private:
    void updateState();
    void updateWalking();
    bool facesDropOrWall() const;

    void turnAnimation();
    void hitAnimation() override;
};
