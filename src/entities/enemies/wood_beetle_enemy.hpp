#pragma once

#include "entities/enemies/crawler_enemy.hpp"

/// A crawler that a head pound frightens into its shell for a while.
class WoodBeetleEnemy final : public CrawlerEnemy {
public:
    WoodBeetleEnemy(Level& level, const EnemyRecord& record);

    void shake() override;

private:
    void updateState() override;
    void hidingAnimation();
    void unhidingAnimation();
    void randomizeUnhiding();
};
