/*
 * Puts enemies and collisions to sleep while the group area that holds them is out of view, and
 * wakes them when it comes into view. Membership is settled once, by position at construction, so
 * an enemy that wanders off still belongs to its group. A group that leaves the view is reset
 * first, and is thus fresh when the cat returns.
 */
#include "levels/groups/groups_manager.hpp"

#include "entities/enemies/enemies_manager.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/collisions/collisions_manager.hpp"
#include "levels/level.hpp"
#include "levels/scripts_manager.hpp"

GroupsManager::GroupsManager(Level& level) : level(level) {
    // The enemies have just been built, each in the slot of its record.
    for (std::size_t slot = 0; const EnemyRecord& record : level.scriptsManager->levelEnemies) {
        // The slot moves on even when it is empty, which keeps records and enemies paired. With
        // slot 1 empty, records 0 and 2 become spawns 0 and 1, so a spawn index is not a slot.
        if (Enemy* enemy = level.enemiesManager->enemies[slot++]) spawns.push_back({record, enemy});
    }
    for (const GroupRecord& record : level.scriptsManager->levelGroups) {
        setActive(groups.emplace_back(gather(record.box())), false);
    }
}

void GroupsManager::update() {
    const Rect view = level.camera->getCameraRect();
    for (Group& group : groups) {
        const bool isInView = view.intersects(group.aabb);
        if (isInView == group.IS_ACTIVE) continue;
        // The reset comes before the deactivation because it may create enemies, and those have to
        // be put to sleep too.
        if (!isInView) resetAll(group);
        setActive(group, isInView);
    }
}

GroupsManager::Group GroupsManager::gather(const Rect& aabb) const {
    Group group{aabb};
    // Indices rather than handles are kept, so that an enemy replaced in `spawns` is found by each
    // group that lists it.
    for (std::size_t index = 0; index < spawns.size(); ++index) {
        if (aabb.contains(spawns[index].enemy->position())) group.spawnIndices.push_back(index);
    }
    for (Collision& collision : level.collisionsManager->collisions) {
        if (aabb.contains(collision.position())) group.collisions.emplace_back(&collision);
    }
    return group;
}

void GroupsManager::setActive(Group& group, bool active) {
    const auto apply = [active](const auto& member) {
        if (member) active ? member->activate() : member->deactivate();
    };
    for (const std::size_t index : group.spawnIndices) apply(spawns[index].enemy);
    for (const auto& collision : group.collisions) apply(collision);
    group.IS_ACTIVE = active;
}

void GroupsManager::resetAll(const Group& group) {
    EnemiesManager& enemiesManager = *level.enemiesManager;
    for (const std::size_t index : group.spawnIndices) {
        auto& [record, enemy] = spawns[index];
        if (enemy && !enemy->dead) {
            enemy->reset();
        } else {
            // A dead or vanished enemy is built again from its record, and the new handle replaces
            // the old one in `spawns`.
            enemy = &enemiesManager.enemies.add(enemiesManager.createEnemy(record));
        }
    }
    // A broken brick or a melted block stays gone.
    for (const auto& collision : group.collisions) {
        if (collision) collision->reset();
    }
}
