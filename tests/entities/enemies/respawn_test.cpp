#include "levels/layout_symbols.hpp"
#include "sprites/enemies/fire_plant_sprite.hpp"
#include "support/enemy_test.hpp"
#include "utils.hpp"

namespace {

constexpr Point Spot{1000, 96};
constexpr double SeaLevel = 100;

/// One enemy in a respawn group far to the right of the cat. It runs for every enemy symbol but the boss's.
class Respawn : public EnemyTest {
protected:
    void forEachKind(const std::function<void()>& check) {
        for (const auto& rule : EnemySymbols) {
            if (rule.type == EnemyType::GiantWoodBeetle) continue;
            SCOPED_TRACE(rule.symbolClass);
            TestLayout layout = TestLayout::flat(120)
                                    .add({std::string(rule.symbolClass), "", Spot.x, Spot.y})
                                    .add({"HorPathScript", "", Spot.x - 64, Spot.y, 128, 16})
                                    .add({"GroupScript", "", Spot.x - 100, 0, 200, 128});
            if (rule.type == EnemyType::MonkeyRed) layout.add({"WaterCollisionScript1", "", 0, SeaLevel});
            start(layout);
            home = current()->position();
            check();
        }
    }

    /// The first enemy, or the one that its group has built in its place.
    Enemy* current() const { return level->enemiesManager->enemies.last<Enemy>(); }

    /// Keeps the cat on the enemy until that counts, which for a skull is once it has woken.
    void knockOut() {
        hero().stunHandler.unstun();
        // A plant ducks from a cat that is near, unless it is about to spit.
        if (current()->sprite->is(FirePlantEnemySprite)) {
            comeIntoView();
            stepUntil([&] { return current()->sprite->isSelected(FirePlantClip::Shake); });
        }
        for (int frame = 0; frame < 2 * FramesPerSecond && !current()->isIn(EnemyState::Hit); ++frame) {
            touch(*current());
        }
        ASSERT_TRUE(current()->isIn(EnemyState::Hit));
        EXPECT_TRUE(hero().stunHandler.isStunned());
    }

    void comeIntoView() { placeHero(Spot.x - 150, 32); }
    void leave() {
        placeHero(48, 32);
        stepUntil([&] { return current() && !current()->active; });
    }

    void expectBackAndHarmful() {
        EXPECT_EQ(level->enemiesManager->enemies.all<Enemy>().size(), 1);
        EXPECT_EQ(current()->position(), home);
        EXPECT_TRUE(current()->sprite->visible);
        // The cat shrugs off the same enemy for most of a second.
        step(FramesPerSecond);
        knockOut();
    }

    Point home;
};

TEST_F(Respawn, EveryKindIsBackOnceItHasBeenKnockedOut) {
    forEachKind([&] {
        knockOut();
        stepUntil([&] { return !current() || !current()->isIn(EnemyState::Hit); });
        leave();
        expectBackAndHarmful();
    });
}

TEST_F(Respawn, EveryKindIsBackInSightIfTheViewLeavesInTheDarkOfItsBlink) {
    forEachKind([&] {
        knockOut();
        stepUntil([] { return !Utils.FreezeOn; });
        step(5);
        leave();
        // Fish, urchins and bats keep their state, so they finish their blink when the cat returns.
        if (current()->isIn(EnemyState::Hit)) {
            comeIntoView();
            stepUntil([&] { return !current(); });
            leave();
        }
        expectBackAndHarmful();
    });
}

}  // namespace
