/*
 * Checks how groups put their members to sleep, wake them and restore them as the cat comes and
 * goes. The constructor starts the level, `visit` brings the cat near and lets 100 frames pass,
 * and `leave` takes it back to the far left so that the groups reset. The tests compare the
 * slime's position with its spawn point before and after.
 */
#include "entities/enemies/enemies_manager.hpp"
#include "levels/collisions/collisions_manager.hpp"
#include "support/level_test.hpp"

namespace {

constexpr Point Spawn{1000, 32};

/// A slime in mid-air far to the right of the cat, in two groups that overlap.
class GroupsTest : public LevelTest {
protected:
    GroupsTest() {
        // The layout names a point 8 pixels right of and below the slime's position, so (1008, 40)
        // gives (1000, 32). Both groups cover it, spanning x 900 to 1100 and 910 to 1110.
        start(TestLayout::flat(120)
                  .add({"YellowSlimeScript", "slime_0", Spawn.x + 8, Spawn.y + 8})
                  .add({"FullAreaCollisionScript", "", Spawn.x, 0, 16, 16})
                  .add({"GroupScript", "", 900, 0, 200, 128})
                  .add({"GroupScript", "", 910, 0, 200, 128}));
    }

    void visit() {
        placeHero(800, 96);
        step(100);
    }
    void leave() {
        placeHero(48, 96);
        step(2);
    }

    // The pointers are a snapshot. Fetch them again after a step that may remove or restore an
    // enemy.
    std::vector<Enemy*> enemies() const {
        std::vector<Enemy*> alive;
        for (Enemy& enemy : level->enemiesManager->enemies) alive.push_back(&enemy);
        return alive;
    }
};

TEST_F(GroupsTest, MembersSleepUntilSeenAndGoBackWhenTheViewLeaves) {
    const Enemy& slime = *enemies().at(0);
    step(100);
    EXPECT_EQ(slime.position(), Spawn);
    visit();
    EXPECT_NE(slime.position(), Spawn);
    leave();
    EXPECT_EQ(slime.position(), Spawn);
    EXPECT_FALSE(slime.active);
}

TEST_F(GroupsTest, ADeadEnemyComesBackOnceAndADeadObjectStaysGone) {
    auto& collisions = level->collisionsManager->collisions;
    for (int round = 0; round < 2; ++round) {
        visit();
        enemies().at(0)->dead = true;
        for (Collision& collision : collisions) collision.dead = true;
        step();
        EXPECT_TRUE(enemies().empty());

        leave();
        // Two groups hold the slime, yet one comes back, not two. The second round shows that a
        // restored slime can die and return again.
        ASSERT_EQ(enemies().size(), 1);
        EXPECT_EQ(enemies()[0]->position(), Spawn);
        EXPECT_FALSE(enemies()[0]->active);
        EXPECT_EQ(collisions[0], nullptr);
    }
}

}  // namespace
