/*
 * Plays the fire dragon's scene on a rim built in code, from the cat's climb out to the dragon
 * being beaten or flying off. startChase runs startRim and climbOut and then waits for the chase;
 * a test that needs an earlier moment calls those two itself, in that order. A number compared
 * with stepUntil is the count of updates it took.
 */
#include <cmath>

#include "entities/bullets/bullets_manager.hpp"
#include "entities/enemies/bosses/giant_fire_dragon_enemy.hpp"
#include "entities/enemies/enemies_manager.hpp"
#include "levels/level_data.hpp"
#include "support/script_test.hpp"

namespace {

using Dragon = GiantFireDragonEnemy;

class VolcanoTest : public ScriptTest {
protected:
    // Looked up afresh on each call, and null once the dragon is gone, which is how a test sees
    // that it has been removed.
    Dragon* dragon() const { return level->enemiesManager->enemies.last<Dragon>(); }

    /// The crater's rim, whose top is at y 176 from x 176 on, with the climb's chimney open at x 112-175.
    void startRim() {
        Utils.CurrentLevel = 40;
        std::vector<std::string> rows(30, std::string(180, '.'));
        rows[3][3] = 'C';
        // Row 11 and column 11 both begin at 11 × 16 = 176 px, and 169 tiles fill the row from
        // there to its end at 180.
        for (int row = 11; row < 30; ++row) rows[row].replace(11, 169, 169, '#');
        rows[29] = std::string(180, '#');
        startPlan(TestLayout(rows), {.scripts = planOf(40).scripts});
    }

    void climbOut() {
        placeHero(180, 160);
        stepUntil([&] { return level->isInCutscene(); });
    }

    void startChase() {
        startRim();
        climbOut();
        stepUntil([&] { return dragon()->isIn(Dragon::Chasing); });
    }

    // Hands the seeds straight to the dragon, so a hit does not depend on where either of them is.
    void shoot(int seeds) {
        for (int seed = 0; seed < seeds; ++seed) {
            dragon()->bulletImpact(level->bulletsManager->pushBullet(BulletKind::Seed, {}, {}));
        }
    }

    /// Keeps the cat this far ahead of the dragon's middle, on the rim.
    void keepHeroAhead(double lead, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // The dragon's middle is at xPos + 16; taking off half the cat's width turns the
            // wanted middle into the cat's left edge.
            placeHero(dragon()->xPos + 16 + lead - hero().WIDTH / 2, 160);
            step();
        }
    }
};

TEST_F(VolcanoTest, TheClimbIsBrickedUpBeforeTheDragonFliesInAndWaits) {
    startRim();
    climbOut();
    EXPECT_TRUE(Utils.NoMusicBeingPlayed);
    stepUntil([&] { return dragon()->isIn(Dragon::Flying); });
    for (const double x : {112, 128, 144, 160}) {
        EXPECT_EQ(level->levelData->getTileValueAt({x, 176}), TileValue::Solid) << x;
    }
    // It flies for 121 frames, the first of them the one in which it is called.
    EXPECT_EQ(stepUntil([&] { return dragon()->isIn(Dragon::Waiting); }), 120);
    EXPECT_DOUBLE_EQ(dragon()->xPos, 132);
    EXPECT_DOUBLE_EQ(dragon()->yPos, 104);
    EXPECT_EQ(stepUntil([&] { return dragon()->isIn(Dragon::Chasing); }), 31);
    stepUntil([&] { return level->isPlaying(); });
    EXPECT_FALSE(Utils.NoMusicBeingPlayed);
}

TEST_F(VolcanoTest, ShotsBeforeTheChaseWearTheDragonDownButOnlyALaterOneBeatsIt) {
    startRim();
    climbOut();
    // These 45 shots leave the dragon able to start its chase, and a single one during the chase
    // then puts it into Hit.
    shoot(45);
    stepUntil([&] { return dragon()->isIn(Dragon::Chasing); });
    EXPECT_FALSE(dragon()->isIn(EnemyState::Hit));

    shoot(1);
    EXPECT_TRUE(dragon()->isIn(EnemyState::Hit));
    EXPECT_EQ(stepUntil([&] { return !dragon(); }), 53);
    EXPECT_EQ(platform.gameServices.achievements.size(), 1u);
    EXPECT_FALSE(Utils.NoMusicBeingPlayed);
}

TEST_F(VolcanoTest, TheDragonStaysAboveTheRimAndTossesAFireballAfterEachChase) {
    startChase();
    keepHeroAhead(200, 150);
    EXPECT_TRUE(dragon()->isIn(Dragon::Blowing));
    EXPECT_LE(dragon()->yPos, Dragon::LowestY);
    keepHeroAhead(200, 32);
    EXPECT_TRUE(dragon()->isIn(Dragon::Tossing));
    EXPECT_EQ(timesPlayed("fire_big_dragon_shoot"), 1);
}

TEST_F(VolcanoTest, ADragonRightOnItsMarkHoldsStill) {
    startChase();
    for (int frame = 0; frame < 20; ++frame) {
        // The mark is 56 behind and 96 above the cat's middle.
        placeHero(dragon()->xPos + 16 + 56 - hero().WIDTH / 2, dragon()->yPos + 16 + 96 - hero().HEIGHT / 2);
        step();
        // With no distance left to the mark, a direction found by dividing by that distance would
        // be 0 / 0, and the NaN would spread into the position.
        ASSERT_TRUE(std::isfinite(dragon()->xPos) && std::isfinite(dragon()->yPos));
    }
}

TEST_F(VolcanoTest, AtTheRimsEndTheDragonFliesOffAndTheMusicComesBackOnce) {
    startChase();
    while (dragon()->xPos < Dragon::GivingUpX) keepHeroAhead(300, 1);
    step();
    EXPECT_TRUE(dragon()->isIn(Dragon::Escaping));
    EXPECT_TRUE(Utils.NoMusicBeingPlayed);
    stepUntil([&] { return !Utils.NoMusicBeingPlayed; });
    EXPECT_LE(dragon()->yPos, -176);
    // Flying off does not remove the dragon: 120 updates later it is still among the enemies and
    // not dead.
    step(120);
    EXPECT_TRUE(dragon() && !dragon()->dead);
}

}  // namespace
