/*
 * Covers the wood beetle, on small drawn layouts, and the woods' cutscenes with the elder's brick
 * wall and the three pots, on layouts loaded from the assets. The beetle tests wait for a named
 * state and compare the updates it took or the place it was reached. The cutscene tests walk or
 * place the cat into the scene, then play it to its end, and some pass a callback that notes the
 * update in which something changed. Those notes are compared with each other, so the timing of
 * the scenes is part of what is fixed here.
 */
#include "entities/enemies/bosses/giant_wood_beetle_enemy.hpp"
#include "entities/npcs/talker_npc.hpp"
#include "game_utils/random.hpp"
#include "levels/collisions/blocks/block_collision.hpp"
#include "levels/collisions/blocks/pot_collision.hpp"
#include "levels/collisions/collisions_manager.hpp"
#include "levels/cutscenes/cutscenes_manager.hpp"
#include "levels/cutscenes/three_pots_cutscene.hpp"
#include "levels/items/collectibles.hpp"
#include "levels/items/items_manager.hpp"
#include "levels/layout_file.hpp"
#include "support/enemy_test.hpp"
#include "support/script_test.hpp"

namespace {

using Beetle = GiantWoodBeetleEnemy;

class GiantBeetleTest : public EnemyTest {
protected:
    /// A beetle that stands with its left half on the cell B, and a block to circle.
    Beetle& startWith(const char* drawing, const char* symbol = "GiantWoodBeetleScript1") {
        start(TestLayout(drawing).where('B', {symbol, "", 16, 0}));
        return static_cast<Beetle&>(enemy());
    }

    static constexpr const char* Perch = R"(
        ....................
        ....................
        ..........B.........
        .........####.......
        .........####.......
        ....................
        ....................
        ....................
        ...C................
        ####################)";
};

TEST_F(GiantBeetleTest, CirclesABlockEitherWay) {
    for (const char* symbol : {"GiantWoodBeetleScript1", "GiantWoodBeetleScript2"}) {
        startWith(Perch, symbol);
        const Rect range = rangeOfEnemy(1200);
        // The range of the beetle's top left corner. The block spans x 144 to 208 and y 48 to 80,
        // and the beetle is 32 px wide and high, so x runs from 144 - 32 = 112 to 208 and y from
        // 48 - 32 = 16 to 80.
        EXPECT_EQ(range, (Rect{112, 16, 96, 64})) << symbol;
    }
}

TEST_F(GiantBeetleTest, AHeadPoundHidesItOnTopAndDropsItFromBelow) {
    Beetle& beetle = startWith(Perch);
    level->headPound();
    EXPECT_EQ(stepUntilEnemy("IS_UNHIDING_STATE"), 240);
    EXPECT_EQ(stepUntilEnemy("IS_WALKING_STATE"), 65);

    // The block's underside is at y 80, so at this height the beetle is walking upside down below
    // it.
    stepUntil([&] { return beetle.yPos == 80 && beetle.isIn(EnemyState::Walking); });
    level->headPound();
    stepUntilEnemy("IS_HIT_STATE");
    // The floor's top is at y 144, so the beetle has dropped past it by the time it counts as hit.
    EXPECT_EQ(beetle.yPos, 496);
    EXPECT_TRUE(Utils.NoMusicBeingPlayed);
    EXPECT_EQ(stepUntil([&] { return isGone(); }), 29);
}

TEST_F(GiantBeetleTest, AChargeEndsItAtAWallAndTiresItOnOpenGround) {
    startWith(R"(
        ........................................
        ........................................
        ...#....................................
        ...#.....C.....B........................
        ########################################)");
    stepUntilEnemy("IS_RUNNING_STATE");
    // Puts the cat beyond the wall, which stands at x 48 to 64, so that the charge meets the wall
    // first. It ends in fewer than 91 updates, while a charge on open ground takes 126 to tire.
    placeHero(24, 48);
    EXPECT_LT(stepUntilEnemy("IS_HIT_STATE"), 91);

    const Beetle& beetle = startWith(R"(
        ........................................
        ........................................
        ........................................
        ........................C.....B.........
        ########################################)");
    stepUntilEnemy("IS_RUNNING_STATE");
    const double from = beetle.xPos;
    // The cat is now to the right, yet the beetle runs some 246 px to the left: a charge keeps the
    // direction it began with.
    placeHero(600, 48);
    EXPECT_EQ(stepUntilEnemy("IS_WALKING_STATE"), 126);
    EXPECT_NEAR(from - beetle.xPos, 246, 2);
}

TEST_F(GiantBeetleTest, ShotsCannotBeatItBeforeItIsReleased) {
    start(TestLayout::flat());
    Beetle& beetle = level->enemiesManager->enemies.emplace<Beetle>(*level, Point{200, 80});
    // Eight shots leave it asleep, while the first one after release puts it into Hit.
    for (int shot = 0; shot < 8; ++shot) shoot(beetle);
    EXPECT_TRUE(beetle.isIn(Beetle::Sleeping));
    beetle.release();
    shoot(beetle);
    EXPECT_TRUE(beetle.isIn(EnemyState::Hit));
}

class WoodsTest : public ScriptTest {
protected:
    void visit(int number, const char* layout) {
        Utils.CurrentLevel = number;
        startPlan(loadLayout(Utils.platform->assets, layout), planOf(number));
    }

    // Lists the blocks present at the moment of the call, so it has to be called again after a
    // brick or pot has gone.
    template <class Kind>
    std::vector<Kind*> all() const {
        return level->collisionsManager->collisions.all<Kind>();
    }
};

TEST_F(WoodsTest, TheElderOpensTheWallForGoodEvenIfABrickIsMissing) {
    visit(5, "Map1_5");
    // One of the three bricks is already gone when the scene starts, so the scene has to cope with
    // fewer than it opens.
    all<SmallBrickCollision>().front()->explode();
    placeHero(930, 144);
    step();
    EXPECT_EQ(readCutscene(), 2);
    EXPECT_TRUE(all<SmallBrickCollision>().empty());

    // The level is loaded anew, yet no scene starts and no brick is left: that the wall was opened
    // is remembered beyond the level's own life.
    visit(5, "Map1_5");
    placeHero(930, 144);
    step(2);
    EXPECT_TRUE(level->isPlaying());
    EXPECT_TRUE(all<SmallBrickCollision>().empty());
}

TEST_F(WoodsTest, TheElderSpeaksAfterThirtyUpdatesAndTheBricksBurstTenApart) {
    visit(5, "Map1_5");
    placeHero(930, 144);
    step();
    ASSERT_TRUE(level->isInCutscene());
    int opened = 0;
    // Counted from the update in which the last balloon closed.
    int closed = 0;
    bool wasOpen = false;
    std::vector<int> bursts;
    const int last = playCutscene([&](int update) {
        const bool isOpen = balloon() != nullptr;
        if (isOpen && !opened) opened = update;
        // Overwritten at each closing, so after the last balloon it holds that balloon's update,
        // and the bursts are measured from there.
        if (wasOpen && !isOpen) closed = update;
        wasOpen = isOpen;
        // Three less the bricks left is the number that have burst; with two left, 1 > 0 adds the
        // first entry. At most one entry is added per update, and std::ssize keeps the sum signed.
        if (3 - std::ssize(all<SmallBrickCollision>()) > std::ssize(bursts)) bursts.push_back(update - closed);
    });
    EXPECT_EQ(opened, 32);
    EXPECT_EQ(bursts, (std::vector{30, 40, 50}));
    EXPECT_EQ(last - closed, 71);
}

TEST_F(WoodsTest, EachNewLayoutOfThePotsIsDrawnAsThePauseBeforeItsHopEnds) {
    visit(49, "Map1_9");
    walkIntoCutscene();
    // The callback still runs when the cutscene may have ended, so it tests this handle before
    // each use.
    const Handle<const ThreePotsCutscene> show =
        dynamic_cast<const ThreePotsCutscene*>(level->cutscenesManager->getCurrentCutscene());
    ASSERT_TRUE(show);
    int layout = show->layout();
    std::vector<int> drawn;
    std::vector<int> hops;
    playCutscene([&](int update) {
        if (show && show->layout() != layout) drawn.push_back(update), layout = show->layout();
        if (timesPlayed("red_platform") > std::ssize(hops)) hops.push_back(update);
    });
    // A hop sounds in its first update, the one after it was set up.
    ASSERT_EQ(hops.size(), 7u);
    ASSERT_EQ(drawn.size(), 6u);
    // The first hop has no new layout before it, so hop 1 pairs with drawing 0. A layout drawn in
    // update n is followed by the setting up of the hop in n + 1 and its sound in n + 2.
    for (std::size_t hop = 1; hop < hops.size(); ++hop) EXPECT_EQ(hops[hop] - drawn[hop - 1], 2) << hop;
}

TEST_F(WoodsTest, AWrongPotCostsTheBellAndStillFreesTheView) {
    visit(49, "Map1_9");
    walkIntoCutscene();
    readCutscene();
    const auto& items = level->itemsManager->items;
    // If the bell is at 544 this takes 464, and otherwise 544, so the chosen pot is never the
    // bell's.
    const double wrongPot = items.last<BellItem>()->xPos == 544 ? 464 : 544;
    EXPECT_EQ(camera().RIGHT_MARGIN, 472 + camera().HALF_WIDTH);

    placeHero(wrongPot, 112);
    step(120);
    EXPECT_TRUE(all<PotCollision>().empty());
    EXPECT_EQ(items.last<BellItem>(), nullptr);
    EXPECT_EQ(Utils.Slot.gameVariables[GameSlot::VARIABLE_COINS], 1);

    // If the view were still held with its middle at 472 or less, a cat past x 800 would have left
    // it.
    hold(RIGHT);
    stepUntil([&] { return hero().xPos > 800; });
    EXPECT_TRUE(camera().getCameraRect().contains(hero().position()));
}

TEST_F(WoodsTest, TheSameLuckHidesTheBellUnderTheSamePotHoweverManyEffectsDrawInBetween) {
    const auto bellAfterShuffle = [&](int effectsDrawsPerStep) {
        // Seeded before the level starts, so each run begins with the same luck and differs only
        // in the extra draws.
        platform.device.seed(3);
        visit(49, "Map1_9");
        walkIntoCutscene();
        readUntil([&] {
            // The values are thrown away. If the shuffle drew from the same sequence, these draws
            // would shift it and could move the bell.
            for (int draw = 0; draw < effectsDrawsPerStep; ++draw) randomUnit();
            return level->isPlaying() && !level->isInputBlocked();
        });
        return level->itemsManager->items.last<BellItem>()->xPos;
    };
    const double calm = bellAfterShuffle(0);
    for (const int draws : {1, 4}) EXPECT_EQ(bellAfterShuffle(draws), calm) << draws;
}

}  // namespace
