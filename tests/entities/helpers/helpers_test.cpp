/*
 * Checks the cat's helpers from the egg to the goal: following, attacking, fetching coins, melting
 * blocks and pointing at secrets. Most tests go through `startWithHelper`, which dismisses the
 * last helper, starts a level, calls the new one and steps through its hatching. The helper's
 * state names then mark the points where positions, sounds, coins or enemies are compared. The
 * kind and the inventory live in the save slot in `Utils`, which is why some tests write there
 * before a start.
 */
#include "entities/enemies/enemies_manager.hpp"
#include "entities/helpers/helpers_manager.hpp"
#include "game_utils/level_items.hpp"
#include "game_utils/save_manager.hpp"
#include "levels/collisions/blocks/hot_brick_collision.hpp"
#include "levels/collisions/blocks/ice_block_collision.hpp"
#include "levels/level_numbers.hpp"
#include "support/particles.hpp"
#include "support/placed_object_test.hpp"
#include "utils.hpp"

namespace {

// The numbers are also what the saved game holds, so their order matters: 1 to 7 are valid, and -1
// and 8 are the nonsense values tried below.
enum Kind { Seed = 1, Cloud, Jellyfish, GoldenBat, Ghost, FireBird, IceBird };

class Helpers : public PlacedObjectTest {
protected:
    static constexpr double HeroX = 200;

    /// The cat stands at `HeroX`, and the helper has just hatched.
    void startWithHelper(Kind kind, std::initializer_list<LayoutSymbol> symbols = {}) {
        // A kind left in the saved game would start hatched with the level, so it is dismissed
        // before the start and not after it.
        HelpersManager::dismiss();
        startWith(symbols);
        placeHero(HeroX, OnFloor);
        // With `true` the helper comes without an item in the inventory; the summons test leaves
        // it out and pays.
        level->changeHelper(kind, true);
        // The egg takes 60 frames, so the helper is now following the cat.
        step(60);
    }

    // There must be a helper, since the pointer is followed unchecked; a test for none asks the
    // manager itself.
    Helper& helper() const { return *level->helpersManager->helper(); }
    int stepUntilHelper(std::string_view state, int limit = 600) {
        SCOPED_TRACE(state);
        return stepUntil([&] { return helper().stateMachine.currentState().name() == state; }, limit);
    }

    /// Helpers ignore what is at the very edge of the view, as the floor is, so the slimes sit on this.
    static LayoutSymbol ledge() { return {"CollisionArea", "", 224, FloorY - 32, 160, 32}; }
    // The slime's symbol is 8 above the top of the ledge, which spans x 224 to 384.
    static LayoutSymbol slimeAt(double x) { return {"YellowSlimeScript", "still_0", x, FloorY - 40}; }
    // The slot is empty once its enemy has gone, and tests wait for that null.
    Enemy* enemy(std::size_t slot = 0) const { return level->enemiesManager->enemies[slot]; }
    static int& savedHelper() { return Utils.Slot.gameVariables[GameSlot::VARIABLE_HELPER]; }
};

TEST_F(Helpers, EachHatchesFollowsTurnsWithTheCatAndLeavesAtTheGoal) {
    for (int kind = Seed; kind <= IceBird; ++kind) {
        SCOPED_TRACE(kind);
        HelpersManager::dismiss();
        startWith({{"CheckeredSpotScript", "", 600, FloorY - 8}});
        placeHero(HeroX, OnFloor);
        level->changeHelper(kind, true);
        EXPECT_EQ(helper().position(), (Point{HeroX - 16, OnFloor - 16}));
        EXPECT_EQ(helper().shownClip().numFrames(), 4);
        EXPECT_EQ(stepUntilHelper("IS_TARGETING_HERO_STATE"), 60);

        walkPast(HeroX - 60);
        step(120);
        EXPECT_EQ(helper().DIRECTION, LEFT);
        // The cat now faces left, so the helper's place is 32 to the right of it and 16 above,
        // give or take 16.
        EXPECT_LE(distance(helper().position(), hero().position() + Point{32, -16}), 16);

        hold(RIGHT);
        stepUntilHelper("IS_FLYING_AWAY_STATE", 1200);
        release(RIGHT);
        step(100);
        EXPECT_LT(helper().yPos, hero().yPos - Utils.HEIGHT + 32);
    }
}

TEST_F(Helpers, AFaintCopyShowsThroughSceneryAndDarkness) {
    startWithHelper(Ghost, {ledge()});
    step(60);
    const int inTheOpen = shownOnTop();

    Utils.IS_DARK = true;
    // Only the screen positions are updated, without a step, so nothing else can change the count
    // between the looks.
    level->updateScreenPositions();
    EXPECT_EQ(shownOnTop(), inTheOpen + 1);

    Utils.IS_DARK = false;
    level->updateScreenPositions();
    EXPECT_EQ(shownOnTop(), inTheOpen);

    helper().xPos = ledge().x;
    helper().yPos = ledge().y;
    level->updateScreenPositions();
    EXPECT_EQ(shownOnTop(), inTheOpen + 1);
}

TEST_F(Helpers, ASummonsCostsOneItemAndReplacesTheHelperWhereItIs) {
    Utils.Slot.playerInventory[LevelItems::ITEM_GHOST_HELPER] = 2;
    startWithHelper(Seed);
    // The reference is used after the change, so it still names the old helper, now hidden, and
    // not the new one.
    const Helper& first = helper();
    level->changeHelper(Ghost);
    EXPECT_FALSE(first.sprite->visible);
    EXPECT_TRUE(helper().sprite->visible);
    EXPECT_EQ(helper().position(), first.position());

    step(60);
    level->changeHelper(Ghost);
    // The second call asks for the kind that is already there: no new egg appears, and the item
    // count below shows that it cost nothing.
    EXPECT_FALSE(helper().isIn(HelperState::Egg));
    // Loading puts the saved values in place of those in memory, so the checks below look at what
    // was really stored.
    SaveManager::LoadSlot();
    EXPECT_EQ(Utils.Slot.playerInventory[LevelItems::ITEM_GHOST_HELPER], 1);
    EXPECT_EQ(Utils.Slot.playerInventory[LevelItems::ITEM_COCONUT_HELPER], 0);
    EXPECT_EQ(savedHelper(), Ghost);
}

TEST_F(Helpers, OneLeftInTheSavedGameStartsHatchedAndANonsenseOneIsIgnored) {
    savedHelper() = Cloud;
    startWith({});
    EXPECT_TRUE(helper().isIn(HelperState::TargetingHero));
    EXPECT_TRUE(helper().sprite->visible);

    for (const int nonsense : {-1, 8}) {
        savedHelper() = nonsense;
        startWith({});
        EXPECT_EQ(level->helpersManager->helper(), nullptr);
    }
}

TEST_F(Helpers, EachAttackerKnocksAnEnemyOutAndComesBack) {
    for (const Kind kind : {Seed, Cloud, Jellyfish}) {
        SCOPED_TRACE(kind);
        startWithHelper(kind, {ledge(), slimeAt(HeroX + 80)});
        stepUntil([&] { return !enemy(); });
        stepUntilHelper("IS_TARGETING_HERO_STATE");
        EXPECT_FALSE(isHurt());
    }
}

TEST_F(Helpers, AnAttackerTakesTheFirstEnemyInReachAndLetsGoWhenTheCatLeaves) {
    startWithHelper(Cloud, {ledge(), slimeAt(HeroX + 150), slimeAt(HeroX + 90), slimeAt(HeroX + 40)});
    stepUntilHelper("IS_ATTACKING_STATE");
    // The slimes are 150, 90 and 40 from the cat's place. The first is out of reach, so the second
    // is taken, although the third is nearer.
    EXPECT_NEAR(helper().xPos, enemy(1)->getMidXPos(), 4);

    // With this much energy it survives the attack and can be chosen again after 30 frames.
    enemy(1)->energy = 100;
    stepUntilHelper("IS_POST_ATTACKING_STATE");
    EXPECT_EQ(stepUntilHelper("IS_TARGETING_ENEMY_STATE"), 30);
    placeHero(48, OnFloor);
    EXPECT_EQ(stepUntilHelper("IS_TARGETING_HERO_STATE"), 1);
}

TEST_F(Helpers, ATargetDestroyedDuringTheAttackStopsOnlyTheAimedShot) {
    const struct {
        Kind kind;
        const char* sound;
        int shots;
    } cases[] = {{Seed, "seed_attack", 1}, {Cloud, "thunder", 1}, {Jellyfish, "bubble_attack", 0}};
    for (const auto& each : cases) {
        startWithHelper(each.kind, {ledge(), slimeAt(HeroX + 80)});
        stepUntilHelper("IS_ATTACKING_STATE");
        // The target goes in the middle of the attack. The seed and the thunder still sound once,
        // but the bubble, which needs its aim, does not, and all three must return within 30
        // frames.
        level->enemiesManager->enemies.destroy(0);
        stepUntilHelper("IS_TARGETING_HERO_STATE", 30);
        EXPECT_EQ(timesPlayed(each.sound), each.shots) << each.sound;
    }
}

TEST_F(Helpers, OnlyTheJellyfishAndTheGhostFollowTheCatUnderWater) {
    constexpr double Surface = 112;
    for (int kind = Seed; kind <= IceBird; ++kind) {
        SCOPED_TRACE(kind);
        startWithHelper(static_cast<Kind>(kind), {{"WaterCollisionScript1", "", 0, Surface}});
        // The cat is put back on the floor before every frame, so the water cannot carry it off.
        // The wait ends when the helper has nearly stopped beside it.
        stepUntil([&] {
            placeHero(HeroX, OnFloor);
            return hero().IS_IN_WATER && std::abs(helper().xVel) < 0.5;
        });
        for (int frame = 0; frame < 90; ++frame) {
            placeHero(HeroX, OnFloor);
            step();
        }
        const bool dives = kind == Jellyfish || kind == Ghost;
        EXPECT_EQ(helper().IS_IN_WATER, dives);
        EXPECT_EQ(helper().yPos > Surface - 8, dives);
    }
}

TEST_F(Helpers, TheBatFetchesLooseCoinsAndRingsAtDoubleTheirWorth) {
    startWithHelper(GoldenBat, {{"CoinScript", "", HeroX + 60, 150}, {"DarkCoinScript", "", HeroX - 60, 150}});
    step(400);
    // Each of the two coins counts 4, which is double its worth.
    EXPECT_EQ(Utils.PlayerCoins, 4 + 4);
    EXPECT_TRUE(helper().isIn(HelperState::TargetingHero));

    startWithHelper(GoldenBat, {{"CircularCoinsScript", "ring_0", HeroX + 60, 150, 48, 48}});
    const int before = Utils.PlayerCoins;
    // The ring is done when three of its coins have come in at the same double rate.
    stepUntil([&] { return Utils.PlayerCoins >= before + 3 * 4; });
}

TEST_F(Helpers, TheBatLeavesCoinsThatAreFrozenAwashOrPartOfAGame) {
    const LayoutSymbol coin{"CoinScript", "", 256, 160};
    const auto staysWithCat = [&] {
        step(200);
        // Both must hold: a bat on its way to the coin fails the first, and one that has been
        // there and back fails the second.
        return helper().isIn(HelperState::TargetingHero) && Utils.PlayerCoins == 0;
    };
    startWithHelper(GoldenBat, {coin, {"IceSmallBlockCollisionScript", "", 256, 160}});
    EXPECT_TRUE(staysWithCat());
    startWithHelper(GoldenBat, {coin, {"WaterCollisionScript1", "", 0, 160}});
    EXPECT_TRUE(staysWithCat());
    Utils.CurrentLevel = ThreePotsLevel;
    startWithHelper(GoldenBat, {coin});
    EXPECT_TRUE(staysWithCat());
}

TEST_F(Helpers, EachBirdUndoesItsOwnKindOfBlock) {
    for (const Kind kind : {FireBird, IceBird}) {
        startWithHelper(kind, {{"IceBigBlockCollisionScript", "", 128, 144}, {"HotSmallBrickScript", "", 256, 160}});
        // Both birds share this state, whichever block they go for.
        stepUntilHelper("IS_POST_ICE_STATE");
        step(200);
        // Each bird meets both blocks, so it must clear its own and leave the other: the fire bird
        // takes the ice, and the ice bird sets off the hot brick.
        EXPECT_EQ(all<IceBlockCollision>().empty(), kind == FireBird);
        EXPECT_EQ(the<HotBrickCollision>().isMelting(), kind == IceBird);
        EXPECT_TRUE(helper().isIn(HelperState::TargetingHero));
        EXPECT_EQ(particlesOf(*level->particlesManager, EmberParticleSprite).empty(), kind == IceBird);
    }
}

TEST_F(Helpers, TheGhostCallsMoreOftenNearASecretAndNotBeyondIt) {
    constexpr double SpotX = 500;
    const struct {
        double gap;
        double size;
        int hints;
    } cases[] = {{0, 200, 12}, {50, 200, 8}, {100, 200, 2}, {101, 200, 0}, {0, 0, 0}};
    // A size of 200 reaches 100 to each side, so a gap of 100 still gets hints and 101 none. In
    // 240 frames, 12 hints are one in 20 frames and 2 are one in 120. A spot without size stays
    // silent even with the cat on it.
    for (const auto& each : cases) {
        startWithHelper(Ghost, {{"MisteryScript", "secret_0", SpotX, OnFloor + 8, each.size, each.size}});
        placeHero(SpotX - 8 + each.gap, OnFloor);
        const int before = timesPlayed("ghost_hint");
        step(240);
        EXPECT_EQ(timesPlayed("ghost_hint") - before, each.hints) << each.gap;
    }
}

}  // namespace
