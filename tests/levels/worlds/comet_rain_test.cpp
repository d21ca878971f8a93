#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "entities/bullets/bullets_manager.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/items/collectibles.hpp"
#include "levels/items/items_manager.hpp"
#include "levels/level_data.hpp"
#include "levels/worlds/comet_rain_game.hpp"
#include "support/screen_of_size.hpp"
#include "support/script_test.hpp"

namespace {

constexpr int Columns = 60;
constexpr double FloorTop = 352;
constexpr double LavaTop = 416;
constexpr int Flowers = 14;

class CometRainTest : public ScriptTest {
protected:
    /// The field on its upper floor at y 352, a lower floor 32 px under it and lava below that, as level 53 has them,
    /// with the fourteen ash flowers on the cat's run up to the show.
    void startField() {
        Utils.CurrentLevel = 53;
        std::vector<std::string> rows(30, std::string(Columns, '.'));
        rows[FloorTop / TileSize - 1][3] = 'C';
        rows[FloorTop / TileSize] = std::string(Columns, '#');
        rows[(FloorTop + 32) / TileSize] = std::string(Columns, '=');
        TestLayout layout(rows);
        layout.add({"LavaCollisionScript1", "", 0, LavaTop});
        for (int flower = 0; flower < Flowers; ++flower) {
            layout.add({"AshFlowerScript", "", 112 + 10.0 * flower, FloorTop - 16});
        }
        startPlan(layout, planOf(53));
    }

    /// Runs through the flowers into the show, and lets it play.
    void watchShow() {
        run(RIGHT);
        stepUntil([&] { return level->isInCutscene(); });
        release(RIGHT);
        stepUntil([&] { return level->isPlaying() && !level->isInputBlocked(); });
    }

    /// The comet dropped last: the highest of those in the air.
    const Bullet* newComet() const {
        const Bullet* newest = nullptr;
        for (const Bullet& bullet : level->bulletsManager->slots()) {
            const bool isComet = bullet.kind() == BulletKind::BigComet || bullet.kind() == BulletKind::SmallComet;
            if (!bullet.isFree() && isComet && (!newest || bullet.yPos < newest->yPos)) newest = &bullet;
        }
        return newest;
    }

    struct Drop {
        int frame;
        double x;
    };

    /// Plays the rain out, or until the cat is lost; `each` runs after every frame.
    std::vector<Drop> weather(const std::function<void()>& each = [] {}) {
        std::vector<Drop> drops;
        int frame = 0;
        int seen = level->bulletsManager->launched();
        stepUntil([&] {
            ++frame;
            if (level->bulletsManager->launched() != seen) {
                seen = level->bulletsManager->launched();
                if (const Bullet* comet = newComet()) drops.push_back({frame, comet->xPos});
            }
            each();
            return hero().isDead() || camera().LEFT_MARGIN == level->levelData->LEFT_MARGIN;
        });
        return drops;
    }

    BellItem* bell() const { return level->itemsManager->items.last<BellItem>(); }
};

TEST_F(CometRainTest, TheLeadInQuakesHarderInThreeStepsOfTheirOwn) {
    startField();
    run(RIGHT);
    stepUntil([&] { return level->isInCutscene(); });
    release(RIGHT);
    int walked = 0;
    // The first update of each power, counted from the end of the walk. A shake dies away between its renewals.
    std::map<int, int> quakes;
    const int last = playCutscene([&](int update) {
        if (!walked && !level->rightPressed) walked = update;
        const int power = static_cast<int>(std::ceil(camera().shakePower()));
        if (walked && power > 0 && !quakes.contains(power)) quakes[power] = update - walked;
    });
    EXPECT_EQ(quakes, (std::map<int, int>{{1, 31}, {2, 61}, {6, 121}}));
    EXPECT_EQ(last - walked, 151);
}

TEST_F(CometRainTest, TheCatWaitsOutTheRainInTheFieldsCornerAndGoesOnWithTheFlowersBell) {
    startField();
    watchShow();
    EXPECT_DOUBLE_EQ(hero().centre().x, 480);
    EXPECT_EQ(camera().LEFT_MARGIN, 288);
    EXPECT_EQ(camera().RIGHT_MARGIN, 288 + camera().WIDTH);
    EXPECT_EQ(camera().y + camera().HEIGHT, 440);
    EXPECT_EQ(timesPlayed("map_rumble"), 1);

    // The comets never reach past x 650: pressed to the right bound, the cat is out of their way.
    hold(RIGHT);
    const std::vector<Drop> drops = weather();
    ASSERT_EQ(drops.size(), std::size_t{CometRainGame::Comets});
    ASSERT_NE(bell(), nullptr);
    EXPECT_FALSE(hero().isDead());
    EXPECT_EQ(Utils.TimerPenalty, 0);

    // 62 frames apart at first, then 32, then 17.
    std::map<int, int> gaps;
    for (std::size_t i = 1; i < drops.size(); ++i) ++gaps[drops[i].frame - drops[i - 1].frame];
    EXPECT_EQ(gaps, (std::map<int, int>{{17, 10}, {32, 10}, {62, 10}}));
    // Each in one of the twelve lanes, and a lane rests for 180 frames after its comet.
    std::map<double, int> lastInLane;
    for (const Drop& drop : drops) {
        int lane = 0;
        while (lane < CometRainGame::Lanes && CometRainGame::laneX(lane) != drop.x) ++lane;
        ASSERT_LT(lane, CometRainGame::Lanes) << drop.x;
        if (lastInLane.contains(drop.x)) {
            EXPECT_GE(drop.frame - lastInLane[drop.x], CometRainGame::LaneRest);
        }
        lastInLane[drop.x] = drop.frame;
    }

    // The bell of the flowers, which rose over the cat's run and waits there, is the level's only one: slot 0.
    placeHero(bell()->xPos, bell()->yPos);
    stepUntil([&] { return bell() == nullptr; }, 120);
    EXPECT_TRUE(Utils.isItemCollected(0));
    run(RIGHT);
    stepUntil([&] { return hero().xPos > 800; }, 300);
}

TEST_F(CometRainTest, OnEveryScreenTheCatReachesTheWholeFieldAndItsSafeCornerInView) {
    for (const ScreenSize screen : CommonScreens) {
        const ScreenOfSize size(screen.width, screen.height);
        startField();
        watchShow();
        EXPECT_LE(camera().LEFT_MARGIN, 288) << screen.width;
        EXPECT_GE(camera().RIGHT_MARGIN, 672) << screen.width;
        hold(RIGHT);
        weather();
        release(RIGHT);
        EXPECT_FALSE(hero().isDead()) << screen.width;
        EXPECT_EQ(Utils.TimerPenalty, 0) << screen.width;
        EXPECT_TRUE(camera().getCameraRect().intersects({hero().xPos, hero().yPos, Hero::Size, Hero::Size}))
            << screen.width;
    }
}

TEST_F(CometRainTest, ACatThatStaysUnderTheCometsIsLost) {
    startField();
    watchShow();
    double under = 0;
    const std::vector<Drop> drops = weather([&] {
        if (const Bullet* comet = newComet()) under = comet->xPos;
        if (under > 0) placeHero(under - hero().WIDTH / 2, FloorTop - 16);
    });
    EXPECT_TRUE(hero().isDead());
    EXPECT_LT(drops.size(), std::size_t{CometRainGame::Comets});
}

TEST_F(CometRainTest, CometsCrashThroughTheUpperFloorBounceOnTheLowerAndSplashInTheLava) {
    startField();
    watchShow();
    hold(RIGHT);
    level->bulletsManager->createComet({CometRainGame::laneX(0), camera().yPos() - 24.0});
    const Bullet& comet = *newComet();
    std::vector<double> bounces;
    double lastVelocity = 0;
    stepUntil([&] {
        if (comet.yVel < 0 && lastVelocity >= 0) bounces.push_back(comet.yPos);
        lastVelocity = comet.yVel;
        return comet.isFree();
    });
    ASSERT_EQ(bounces.size(), 2u);
    EXPECT_LE(bounces[0], FloorTop);
    EXPECT_GT(bounces[1], FloorTop);
    EXPECT_LE(bounces[1], FloorTop + 32);
    EXPECT_EQ(timesPlayed("water_splash"), 1);
}

}  // namespace
