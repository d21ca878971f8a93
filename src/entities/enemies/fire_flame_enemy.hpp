#pragma once

#include "entities/enemies/crawler_enemy.hpp"

/// A living flame that crawls round blocks and sets every tile that it passes alight.
class FireFlameEnemy final : public CrawlerEnemy {
public:
    FireFlameEnemy(Level& level, const EnemyRecord& record);

private:
    void updateState() override;
    void fireFlamesRoutine();

    /// The column and row that were last lit, or passed over for want of a surface.
    Point lastFlameCell{-1, -1};
    int flame_wait_counter = 0;
};
