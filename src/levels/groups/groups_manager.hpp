#pragma once

#include <cstddef>
#include <vector>

#include "base/geometry.hpp"
#include "base/handle.hpp"
#include "levels/script_types.hpp"

class Collision;
class Enemy;
class Level;

/// The level's respawn groups: areas whose enemies and objects sleep until the view reaches them, and are put back
/// as they were first met when it leaves.
class GroupsManager {
public:
    /// The members are those that stand in a group now. What scripts add later belongs to none.
    explicit GroupsManager(Level& level);

    void update();

private:
    /// An enemy of the layout. Overlapping groups share it, so that only one of them rebuilds it.
    struct Spawn {
        EnemyRecord record;
        Handle<Enemy> enemy;
    };

    struct Group {
        Rect aabb;
        std::vector<std::size_t> spawnIndices;
        std::vector<Handle<Collision>> collisions;
        bool IS_ACTIVE = false;
    };

    Group gather(const Rect& aabb) const;
    void setActive(Group& group, bool active);
    void resetAll(const Group& group);

    Level& level;
    std::vector<Spawn> spawns;
    std::vector<Group> groups;
};
