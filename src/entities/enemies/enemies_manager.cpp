#include "entities/enemies/enemies_manager.hpp"

#include "entities/enemies/yellow_slime_enemy.hpp"
#include "levels/level.hpp"
#include "levels/scripts_manager.hpp"

namespace {

template <class Kind>
std::unique_ptr<Enemy> build(Level& level, const EnemyRecord& record) {
    return std::make_unique<Kind>(level, record);
}

constexpr struct {
    EnemyType type;
    std::unique_ptr<Enemy> (*build)(Level&, const EnemyRecord&);
} Kinds[] = {
    {EnemyType::YellowSlime, build<YellowSlimeEnemy>},
};

}  // namespace

EnemiesManager::EnemiesManager(Level& level) : level(level) {
    for (const EnemyRecord& record : level.scriptsManager->levelEnemies) enemies.addSlot(createEnemy(record));
}

std::unique_ptr<Enemy> EnemiesManager::createEnemy(const EnemyRecord& record) const {
    for (const auto& kind : Kinds) {
        if (kind.type == record.type) return kind.build(level, record);
    }
    return nullptr;
}

void EnemiesManager::update() {
    enemies.updateEach([this](Enemy& enemy) {
        if (!enemy.active) return;
        enemy.update();
        enemy.checkHeroCollisionDetection(level.hero());
    });
}

void EnemiesManager::shake() {
    for (Enemy& enemy : enemies) {
        if (enemy.active) enemy.shake();
    }
}

void EnemiesManager::updateScreenPositions(const ScreenCamera& camera) {
    for (Enemy& enemy : enemies) enemy.updateScreenPosition(camera);
}
