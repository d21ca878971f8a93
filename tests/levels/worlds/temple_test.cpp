#include "entities/bullets/bullets_manager.hpp"
#include "entities/enemies/bosses/giant_eye_enemy.hpp"
#include "entities/enemies/enemies_manager.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/collisions/collisions_manager.hpp"
#include "levels/level_data.hpp"
#include "sprites/bosses/giant_eye_sprites.hpp"
#include "support/script_test.hpp"
#include "utils.hpp"

namespace {

/// The eye's lair and hall, cut down to a floor with its top at y 992 all the way to the hall's end.
class GiantEyeTest : public ScriptTest {
protected:
    GiantEyeEnemy* eye() const { return level->enemiesManager->enemies.last<GiantEyeEnemy>(); }

    void startLair() {
        Utils.CurrentLevel = 48;
        std::vector<std::string> rows(64, std::string(250, '.'));
        rows[61][44] = 'C';
        rows[62] = std::string(250, '#');
        rows[63] = std::string(250, '#');
        startPlan(TestLayout(rows).add({"LavaCollisionScript1", "", 0, 1000}), planOf(48));
        stepUntil([&] { return level->isInCutscene(); });
    }

    void startChase() {
        startLair();
        stepUntil([&] { return eye()->isIn(GiantEyeEnemy::Chasing); });
        stepUntil([&] { return level->isPlaying(); });
    }

    /// Keeps the cat this far ahead of the eye, on the floor; returns how far the eye went in the last frame.
    double keepHeroAhead(double lead, int frames) {
        double before = 0;
        for (int frame = 0; frame < frames; ++frame) {
            before = eye()->xPos;
            placeHero(before + lead, 976);
            step();
        }
        return eye()->xPos - before;
    }
};

TEST_F(GiantEyeTest, TheEyeWakesCreepsInAndOpensItsEyesWhileTheCatIsHeld) {
    startLair();
    EXPECT_TRUE(Utils.NoMusicBeingPlayed);
    const double heroX = hero().xPos;
    hold(RIGHT);
    EXPECT_EQ(stepUntil([&] { return !eye()->isIn(GiantEyeEnemy::Sleeping); }), 91);
    EXPECT_EQ(timesPlayed("swoosh"), 1);
    // It creeps from the frame that woke it: 144 px, and it stops in the 145th.
    EXPECT_EQ(stepUntil([&] { return eye()->isIn(GiantEyeEnemy::OpeningEyes); }), 144);
    EXPECT_EQ(eye()->xPos, GiantEyeEnemy::LairMouthX);

    // The small and medium eyes first, the big one last with its cry.
    std::vector<std::pair<int, int>> openings;
    for (int frame = 1; eye()->isIn(GiantEyeEnemy::OpeningEyes); ++frame) {
        step();
        for (int i = 0; i < GiantEyeEnemy::EyeCount; ++i) {
            if (eye()->eye(i).visible && std::ranges::find(openings, i, &std::pair<int, int>::second) == openings.end())
                openings.emplace_back(frame, i);
        }
    }
    EXPECT_EQ(openings, (std::vector<std::pair<int, int>>{{15, 1}, {35, 2}, {40, 3}, {60, 4}, {80, 5}, {100, 0}}));
    EXPECT_EQ(timesPlayed("black_sun"), 1);
    // The roar is over within the frame that began it.
    EXPECT_TRUE(eye()->isIn(GiantEyeEnemy::Roaring));
    step();
    EXPECT_TRUE(eye()->isIn(GiantEyeEnemy::Chasing));
    EXPECT_FALSE(Utils.NoMusicBeingPlayed);
    EXPECT_EQ(hero().xPos, heroX);

    // The view is let go with the chase.
    stepUntil([&] { return level->isPlaying(); });
    EXPECT_EQ(level->camera->RIGHT_MARGIN, 3840);
}

TEST_F(GiantEyeTest, AShotThatSpendsItsEnergyRestartsWhatItIsDoingButNeverBeatsIt) {
    // Handed straight to the eye: in its hall the view never reaches the height of its contact box.
    const auto shoot = [&] { eye()->bulletImpact(level->bulletsManager->pushBullet(BulletKind::Seed, {}, {})); };
    startLair();
    stepUntil([&] { return eye()->isIn(GiantEyeEnemy::OpeningEyes); });
    step(90);
    ASSERT_FALSE(eye()->eye(0).visible);
    shoot();
    EXPECT_EQ(timesPlayed("enemy_hurt"), 1);
    EXPECT_TRUE(eye()->isIn(GiantEyeEnemy::OpeningEyes));
    // The opening starts over, so the big eye opens a hundred frames after the shot and not ten.
    EXPECT_EQ(stepUntil([&] { return eye()->eye(0).visible; }), 100);

    // The break-up, too, starts over: its eyes die 61 frames after a late shot.
    startChase();
    eye()->breakUp();
    step(50);
    shoot();
    EXPECT_TRUE(eye()->isIn(GiantEyeEnemy::Destroyed));
    EXPECT_EQ(stepUntil([&] { return eye()->eye(0).isSelected(GiantEyeClip::Dead); }), 61);
}

TEST_F(GiantEyeTest, TheLavaComingToTheFrontNeverCoversTheEye) {
    startLair();
    level->collisionsManager->setLavaOnTop();
    const Node* frontmost = nullptr;
    Utils.topWorld->forEachChild([&](const Node& child) { frontmost = &child; });
    EXPECT_EQ(frontmost, eye()->sprite.get());
}

TEST_F(GiantEyeTest, ItHurtsACatWithinReachAtAnyHeightButOnlyOnceAwake) {
    startLair();
    placeHero(eye()->xPos + 100, 976);
    step();
    EXPECT_FALSE(hero().stunHandler.isStunned());

    for (const auto& [lead, y, hurts] : {std::tuple{GiantEyeEnemy::Reach, 976.0, false}, {135, 976, true}, {40, 100, true}}) {
        startChase();
        placeHero(eye()->xPos + lead, y);
        eye()->checkHeroCollisionDetection(hero());
        EXPECT_EQ(hero().stunHandler.isStunned(), hurts) << lead << " " << y;
    }
}

TEST_F(GiantEyeTest, ItHurriesWhenFarBehindAndNeverPassesTheCat) {
    startChase();
    for (const auto& [lead, speed] : {std::pair{400.0, 2.0}, {200, 1}, {0, 0}}) {
        EXPECT_EQ(keepHeroAhead(lead, 30), speed) << lead;
    }
    hero().setGoldenCat();
    keepHeroAhead(0, 130);
    EXPECT_EQ(eye()->xPos, hero().xPos - 128);
}

TEST_F(GiantEyeTest, AtTheHallsEndItBreaksApartAndTheSceneEndsWhenItIsGone) {
    startChase();
    placeHero(3740, 976);
    stepUntil([&] { return level->isInCutscene(); });
    EXPECT_EQ(hero().DIRECTION, LEFT);
    EXPECT_EQ(eye()->xPos, level->camera->xPos() - 180);

    EXPECT_GT(stepUntil([&] { return eye()->isIn(GiantEyeEnemy::Destroyed); }), 0);
    EXPECT_GE(eye()->xPos, 3532);
    stepUntil([&] { return eye()->eye(0).isSelected(GiantEyeClip::Dead); });
    // It flickers as it backs away, and the manager drops it in the frame in which it dies.
    stepUntil([&] { return !eye()->sprite->visible; });
    EXPECT_FALSE(hero().stunHandler.isStunned());
    stepUntil([&] { return !eye(); });
    EXPECT_EQ(stepUntil([&] { return level->isPlaying(); }), 1);
    EXPECT_EQ(level->camera->RIGHT_MARGIN, level->levelData->RIGHT_MARGIN);
    EXPECT_FALSE(Utils.NoMusicBeingPlayed);
}

TEST_F(GiantEyeTest, TheHallsEndIsReachedByPlaceAloneInItsUpdate) {
    // Above the lair, so the eye never wakes.
    Utils.CurrentLevel = 48;
    std::vector<std::string> rows(64, std::string(250, '.'));
    rows[3][200] = 'C';
    rows[4] = std::string(250, '#');
    startPlan(TestLayout(rows), planOf(48));
    step(10);
    placeHero(3735, 48);
    step();
    EXPECT_TRUE(level->isPlaying());
    EXPECT_TRUE(eye()->isIn(GiantEyeEnemy::Sleeping));
    placeHero(3736, 48);
    step();
    EXPECT_TRUE(level->isInCutscene());
}

}  // namespace
