#pragma once

#include <memory>

#include "base/slot_list.hpp"
#include "entities/enemies/enemy.hpp"

/// Owns a level's enemies: builds them from the layout, runs them, and tests each against the cat.
class EnemiesManager {
public:
    explicit EnemiesManager(Level& level);

    /// Builds a record's enemy without adding it to the list. Null for a type that no class stands for.
    std::unique_ptr<Enemy> createEnemy(const EnemyRecord& record) const;

    void update();
    /// Passes a head pound on.
    void shake();
    void updateScreenPositions(const ScreenCamera& camera);

    /// Slot i starts with the enemy of record i. Respawned enemies and bosses are added at the end.
    SlotList<Enemy> enemies;

private:
    Level& level;
};
