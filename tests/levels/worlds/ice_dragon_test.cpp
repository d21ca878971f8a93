#include <tuple>

#include "entities/bullets/bullets_manager.hpp"
#include "entities/enemies/bosses/giant_dragon_enemy.hpp"
#include "entities/enemies/enemies_manager.hpp"
#include "levels/collisions/blocks/block_collision.hpp"
#include "levels/collisions/collisions_manager.hpp"
#include "levels/collisions/full_area_collision.hpp"
#include "levels/level_data.hpp"
#include "support/script_test.hpp"

namespace {

using Dragon = GiantDragonEnemy;

class IceDragonTest : public ScriptTest {
protected:
    /// Open ground over a floor at y 208 from the start to past the dragon's lair, with level 32's fight.
    void startArena() {
        std::vector<std::string> rows(16, std::string(176, '.'));
        rows[11][3] = 'C';
        rows[13] = std::string(176, '#');
        startScriptsOf(32, TestLayout(rows));
    }

    /// The cat walks into the arena, and the start cutscene plays to the release.
    void startFight() {
        startArena();
        placeHero(2404, 192);
        step();
        stepUntil([&] { return level->isPlaying() && !level->isInCutscene(); });
    }

    Dragon* dragon() const { return level->enemiesManager->enemies.last<Dragon>(); }

    template <class Kind>
    int count() const {
        return static_cast<int>(level->collisionsManager->collisions.all<Kind>().size());
    }

    const Bullet* bigSnowball() const {
        for (const Bullet& bullet : level->bulletsManager->slots()) {
            if (!bullet.isFree() && bullet.kind() == BulletKind::BigSnowball) return &bullet;
        }
        return nullptr;
    }

    void shootDragon(int seeds) {
        for (int seed = 0; seed < seeds; ++seed) {
            dragon()->bulletImpact(level->bulletsManager->pushBullet(BulletKind::Seed, {}, {}));
        }
    }

    TileValue doorway(double x, double y) const { return level->levelData->getTileValueAt({x, y}); }
};

TEST_F(IceDragonTest, TheStartCutsceneWallsTheCatInFliesTheDragonInAndLetsItThrow) {
    startArena();
    placeHero(2440, 192);
    step();
    ASSERT_TRUE(level->isInCutscene());
    EXPECT_EQ(hero().xPos, 2416);
    EXPECT_EQ(count<FullAreaCollision>(), 2);
    EXPECT_EQ(count<SmallBrickCollision>(), 0);
    EXPECT_TRUE(Utils.NoMusicBeingPlayed);

    stepUntil([&] { return level->isPlaying() && !level->isInCutscene(); });
    EXPECT_EQ(dragon()->xPos, Dragon::HoverX);
    EXPECT_TRUE(dragon()->isIn(EnemyState::Standing));
    EXPECT_EQ(platform.audio.music, "boss");
    for (const double y : {96, 112, 128}) {
        EXPECT_EQ(doorway(2384, y), TileValue::Ceiling);
        EXPECT_EQ(doorway(2624, y), TileValue::Ceiling);
    }

    // The first throw comes soon: the frame of the release already counts. The snowball leaves in the toss's second
    // picture, and the dragon hovers again once the toss has played.
    EXPECT_EQ(stepUntil([&] { return dragon()->isIn(Dragon::Aiming); }), 30 - 1);
    EXPECT_EQ(stepUntil([&] { return dragon()->isIn(Dragon::Tossing); }), Dragon::AimFrames);
    EXPECT_EQ(stepUntil([&] { return bigSnowball() != nullptr; }), 6);
    EXPECT_EQ(stepUntil([&] { return dragon()->isIn(EnemyState::Standing); }), 12);
}

TEST_F(IceDragonTest, TheDragonBeatsItsWingsFiveTimesOnItsWayInAndTheCatIsHeldThroughout) {
    startArena();
    placeHero(2404, 192);
    step();
    ASSERT_TRUE(level->isInCutscene());
    std::vector<int> wings;
    const int last = playCutscene([&](int update) {
        if (timesPlayed("wing") > std::ssize(wings)) wings.push_back(update);
        if (update == 200) {
            EXPECT_EQ(hero().xPos, 2404);
            // Pushed deep into the arena and sent on, the cat is back at the edge in the next update, and let go.
            placeHero(2500, 192);
            hero().LOCK_SPEED = RIGHT;
        }
        if (update == 201) {
            EXPECT_EQ(hero().xPos, 2416);
            EXPECT_FALSE(hero().LOCK_SPEED);
        }
    });
    EXPECT_EQ(wings, (std::vector{139, 164, 189, 214, 239}));
    EXPECT_EQ(last, 328);
}

TEST_F(IceDragonTest, ItsOwnSnowballBeatsItAfterAMinuteOfFlightAndTheArenaOpens) {
    startFight();
    placeHero(2420, 192);
    Bullet& snowball = level->bulletsManager->pushBullet(BulletKind::BigSnowball, dragon()->centre(), {});
    const int frames = stepUntil([&] {
        if (!snowball.isFree()) std::tie(snowball.xPos, snowball.yPos) = std::pair(dragon()->centre().x, dragon()->centre().y);
        return dragon()->isIn(EnemyState::Hit);
    });
    EXPECT_EQ(frames, 61);
    EXPECT_TRUE(snowball.isFree());
    EXPECT_TRUE(Utils.NoMusicBeingPlayed);

    // The big cat may have smashed a brick meanwhile.
    level->collisionsManager->collisions.all<SmallBrickCollision>().front()->explode();
    EXPECT_EQ(stepUntil([&] { return dragon() == nullptr; }), 53);
    stepUntil([&] { return level->isInCutscene(); });
    stepUntil([&] { return level->isPlaying() && !level->isInCutscene(); });
    EXPECT_EQ(count<SmallBrickCollision>(), 0);
    EXPECT_EQ(count<FullAreaCollision>(), 0);
    EXPECT_FALSE(Utils.NoMusicBeingPlayed);
    EXPECT_EQ(doorway(2624, 112), TileValue::Empty);
}

TEST_F(IceDragonTest, ShotsWearItDownDuringItsEntranceButBeatItOnlyOnceReleased) {
    startArena();
    shootDragon(40);
    EXPECT_TRUE(dragon()->isIn(Dragon::Posing));

    placeHero(2404, 192);
    step();
    stepUntil([&] { return dragon()->isIn(Dragon::Flying); });
    shootDragon(40);
    stepUntil([&] { return level->isPlaying() && !level->isInCutscene(); });
    ASSERT_NE(dragon(), nullptr);
    EXPECT_EQ(dragon()->xPos, Dragon::HoverX);

    shootDragon(1);
    EXPECT_TRUE(dragon()->isIn(EnemyState::Hit));
}

/// A throw with no direction would leave a snowball that meets nothing, for ever.
TEST_F(IceDragonTest, ACatRightInItsMiddleIsThrownAtAllTheSame) {
    startFight();
    stepUntil([&] { return dragon()->isIn(Dragon::Tossing); });
    stepUntil([&] {
        const Point middle = dragon()->centre();
        placeHero(middle.x - hero().WIDTH / 2, middle.y - hero().HEIGHT / 2);
        return timesPlayed("giant_ice_dragon_shoot") == 1;
    });
    step();
    EXPECT_EQ(bigSnowball(), nullptr);
}

}  // namespace
