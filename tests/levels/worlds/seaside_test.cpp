/*
 * Tests the giant fish, the lesson about the cat's buttons and the fish counting game. The fish
 * tests build a lair of open water, wait for its cutscene, and go on to the chase, where the cat
 * is placed afresh before an update to hold a chosen distance. The other tests start a level's
 * scripts on flat ground and step until a cutscene begins or ends. Update counts returned by
 * stepUntil pin down the timing.
 */
#include "entities/bullets/bullets_manager.hpp"
#include "entities/enemies/bosses/giant_fish_enemy.hpp"
#include "entities/enemies/enemies_manager.hpp"
#include "game_utils/level_items.hpp"
#include "game_utils/random.hpp"
#include "interfaces/sound_hud.hpp"
#include "levels/cutscenes/cat_button_cutscene.hpp"
#include "levels/decorations/decorations_manager.hpp"
#include "levels/decorations/number_signal_decoration.hpp"
#include "levels/items/collectibles.hpp"
#include "levels/items/items_manager.hpp"
#include "levels/level_data.hpp"
#include "support/script_test.hpp"

namespace {

class SeasideTest : public ScriptTest {
protected:
    // Gives null once the fish has left the enemies list, which is how a test sees that it was
    // beaten.
    GiantFishEnemy* fish() const { return level->enemiesManager->enemies.last<GiantFishEnemy>(); }

    /// Open water over a floor at y 672, with the cat about to sink into the lair.
    void startLair() {
        Utils.CurrentLevel = 16;
        std::vector<std::string> rows(43, std::string(220, '.'));
        rows[3][3] = 'C';
        // A short ledge under the starting cell keeps the cat out of the water, whose surface is
        // at y 264, until it is moved to the shaft.
        rows[4].replace(0, 8, 8, '#');
        rows[42] = std::string(220, '#');
        startPlan(TestLayout(rows).add({"WaterCollisionScript1", "", 0, 264}), {.scripts = planOf(16).scripts});
        placeHero(1864, 540);
        stepUntil([&] { return level->isInCutscene(); });
    }

    // The chase starts a little after the cutscene ends, so this waits for the fish's own state
    // and not for the level to be playing.
    void startChase() {
        startLair();
        stepUntil([&] { return fish()->isIn(GiantFishEnemy::Chasing); });
    }

    /// Returns how far the fish goes in the last of those frames.
    double keepHeroAhead(double lead, int frames) {
        // The cat is put back before each update, so the gap stays the same while the fish moves.
        // The lead runs from the fish's xPos to the cat's centre, and a negative one puts the cat
        // behind. At least one frame is needed, or the result is a position and not a distance.
        double before = 0;
        for (int frame = 0; frame < frames; ++frame) {
            before = fish()->xPos;
            placeHero(before + lead - hero().WIDTH / 2, 600);
            step();
        }
        return fish()->xPos - before;
    }

    void shootFish(int seeds) {
        for (int seed = 0; seed < seeds; ++seed) {
            // The hit is delivered directly, so neither aim nor flight time matters.
            fish()->bulletImpact(level->bulletsManager->pushBullet(BulletKind::Seed, {}, {}));
        }
    }
};

TEST_F(SeasideTest, TheFishComesInSilenceOnceTheShaftIsBrickedUp) {
    startLair();
    stepUntil([&] { return timesPlayed("swoosh") > 0; });
    for (const double x : {1840, 1888}) EXPECT_EQ(level->levelData->getTileValueAt({x, 544}), TileValue::Ceiling);
    EXPECT_TRUE(Utils.NoMusicBeingPlayed);

    // The silence lasts 120 updates from the swoosh, and the fish is at its starting place when
    // the music comes in.
    EXPECT_EQ(stepUntil([&] { return !Utils.NoMusicBeingPlayed; }), 120);
    EXPECT_EQ(fish()->xPos, 1776);
    stepUntil([&] { return level->isPlaying(); });
    EXPECT_EQ(stepUntil([&] { return fish()->isIn(GiantFishEnemy::Chasing); }), 31);
}

TEST_F(SeasideTest, TheFishHurriesWhenItLagsAndNeverTurnsBack) {
    startChase();
    // Sixty frames let the speed settle before it is measured. A cat 100 behind gives 0 and not a
    // negative speed: the fish waits instead of turning.
    for (const auto& [lead, speed] : {std::pair{100, 1.25}, {400, 4}, {-100, 0}}) {
        EXPECT_NEAR(keepHeroAhead(lead, 60), speed, 0.02) << lead;
    }
}

TEST_F(SeasideTest, AnOutrunFishVanishesAndGivesTheMusicBack) {
    startChase();
    while (fish()->isIn(GiantFishEnemy::Chasing)) keepHeroAhead(400, 1);
    placeHero(3200, 300);
    stepUntil([&] { return fish()->isIn(GiantFishEnemy::Gone); });
    // An outrun fish stays in the enemies list, hidden, so fish() still finds it here; a beaten
    // one is removed.
    EXPECT_EQ(fish()->xPos, 3360);
    EXPECT_FALSE(fish()->sprite->visible);
    EXPECT_FALSE(Utils.NoMusicBeingPlayed);
}

TEST_F(SeasideTest, ShotsBeatTheFishOnlyOnceItChasesAndLeaveItInSight) {
    startLair();
    // A dozen seeds during the cutscene leave the fish alive and visible. Once the chase is on, a
    // single further seed finishes it, and it is removed 53 updates later.
    shootFish(12);
    stepUntil([&] { return fish()->isIn(GiantFishEnemy::Chasing); });
    EXPECT_TRUE(fish()->sprite->visible);

    shootFish(1);
    EXPECT_EQ(stepUntil([&] { return !fish(); }), 53);
    EXPECT_EQ(platform.gameServices.achievements.size(), 1u);
    EXPECT_FALSE(Utils.NoMusicBeingPlayed);
}

TEST_F(SeasideTest, OnlyTheBossBites) {
    startChase();
    keepHeroAhead(0, 2);
    EXPECT_TRUE(hero().stunHandler.isStunned());

    startScriptsOf(14, TestLayout::flat(120, 30));
    placeHero(834, 416);
    step(30);
    // The fish of level 14 has swum past the cat by now, so the two have met and the missing stun
    // means something.
    EXPECT_GT(fish()->xPos, hero().xPos + 40);
    EXPECT_FALSE(hero().stunHandler.isStunned());
}

TEST_F(SeasideTest, TheButtonLessonPlaysOnceAndLeavesEachButtonAsItWas) {
    Utils.Slot.playerInventory[LevelItems::ITEM_BAT_HELPER] = 1;
    startScriptsOf(11, TestLayout::flat());
    stepUntil([&] { return level->isInCutscene(); });
    EXPECT_EQ(stepUntil([&] { return level->isPlaying(); }), 190);
    EXPECT_FALSE(level->soundHud->catButton.visible);
    EXPECT_TRUE(level->soundHud->helperButton.visible);

    // The level is built anew, so what keeps the lesson from playing again has to be remembered
    // outside it.
    startScriptsOf(11, TestLayout::flat());
    step(5);
    EXPECT_TRUE(level->isPlaying());
}

TEST_F(SeasideTest, TheBellLiesInTheLaneOfTheOnlyTrueCount) {
    for (int game = 0; game < 6; ++game) {
        startScriptsOf(50, TestLayout::flat(100, 28));
        placeHero(620, 416);
        stepUntil([&] { return level->isInCutscene(); });
        step(100);
        std::size_t fishes = 0;
        Utils.world->forEachChild([&](const Node& node) {
            // The exact type is compared, so classes derived from Container are not counted, and
            // the static cast is valid.
            if (typeid(node) == typeid(Container)) fishes += static_cast<const Container&>(node).numChildren();
        });
        stepUntil([&] { return level->isPlaying(); });

        // The signs go up from the top lane down.
        const double bellY = level->itemsManager->items.last<BellItem>()->yPos;
        const auto signs = level->decorationsManager->decorations.all<NumberSignalDecoration>();
        ASSERT_EQ(signs.size(), 3u);
        for (int lane = 0; lane < 3; ++lane) {
            // Lanes are 64 apart from y 272, so lane 1 is at 336. Comparing the two conditions
            // checks both directions: the true count has the bell in its lane, and a wrong count
            // does not.
            EXPECT_EQ(signs[lane]->text == std::to_string(fishes), std::abs(bellY - (272 + 64 * lane)) < TileSize)
                << signs[lane]->text;
        }
    }
}

TEST_F(SeasideTest, TheSameLuckCountsTheSameFishHoweverManyEffectsDrawInBetween) {
    // What a player sees of one game: the signs from the top lane down, and the lane of the bell.
    const auto play = [&](int effectsDrawsPerStep) {
        // Seeding afresh gives both games the same luck, so a difference could come only from the
        // extra draws.
        platform.device.seed(5);
        startScriptsOf(50, TestLayout::flat(100, 28));
        placeHero(620, 416);
        stepUntil([&] { return level->isInCutscene(); });
        stepUntil([&] {
            // The condition is asked again as the level steps, which makes it a handy place to
            // spend random numbers between updates.
            for (int draw = 0; draw < effectsDrawsPerStep; ++draw) randomUnit();
            return level->isPlaying();
        });
        std::vector<std::string> seen;
        for (const auto* sign : level->decorationsManager->decorations.all<NumberSignalDecoration>())
            seen.push_back(sign->text);
        seen.push_back(std::to_string(level->itemsManager->items.last<BellItem>()->yPos));
        return seen;
    };
    const auto calm = play(0);
    // Three signs and the bell. Without this check two games that showed too little could still
    // compare equal.
    ASSERT_EQ(calm.size(), 4u);
    EXPECT_EQ(play(3), calm);
}

}  // namespace
