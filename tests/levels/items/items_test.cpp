/*
 * Drops items into a small room, puts the cat on them and counts frames, sounds, coins and saved
 * variables until they are gone. Many items stay in the list for a while after the touch, so what
 * is paid at the touch is checked apart from what is paid at the pop. Items are looked up again
 * through `find` when they may have been removed in between. Frame counts are exact, so an added
 * or dropped step changes the results.
 */
#include "game_utils/level_items.hpp"
#include "levels/items/bottle_item.hpp"
#include "levels/items/coins.hpp"
#include "levels/items/collectibles.hpp"
#include "levels/items/golden_cat_item.hpp"
#include "levels/items/items_manager.hpp"
#include "support/level_test.hpp"

namespace {

/// The top of whatever stands on the floor of `room`.
constexpr double Floor = 96;

TestLayout room() {
    return TestLayout::flat(24, 8);
}

class ItemsTest : public LevelTest {
protected:
    // Gives the last item of the kind, or null when none is left, which is what `stepUntilGone`
    // waits for.
    template <class Kind>
    Kind* find() const {
        return level->itemsManager->items.last<Kind>();
    }
    template <class Kind>
    int stepUntilGone() {
        return stepUntil([&] { return !find<Kind>(); });
    }
    /// Puts the cat on the item for one frame.
    void touch(const Item& item) {
        placeHero(item.xPos, item.yPos);
        step();
    }
    int& saved(GameSlot::Variable variable) { return Utils.Slot.gameVariables[variable]; }

    void openBottle() {
        TestLayout layout = room().add({"BottleScript", "", 96, Floor});
        // The butterflies stand 48 pixels apart, from x 148 for the first to x 340 for the fifth.
        for (int n = 1; n <= ButterflyItem::Count; ++n) {
            layout.add({"ButterflyScript" + std::to_string(n), "", 100.0 + 48 * n, 32});
        }
        start(layout);
        step(30);
        // The bottle gets 30 frames before the touch. On return one frame of the opening has
        // already run.
        touch(*find<BottleItem>());
    }
};

TEST_F(ItemsTest, ACollectibleMarksItsSlotAndPopsFortyFramesLater) {
    // The mask is the bit of the number in the name: bell_0 gives 1 and key_2 gives 4. Number 3
    // leaves the mask at 0. The second row expects 4 and not 5, so a start must clear the items of
    // the row before.
    const struct {
        const char *symbol, *name, *sound;
        int mask;
    } cases[] = {{"BellScript", "bell_0", "bell_collected", 1},
                 {"KeyScript", "key_2", "pot_collected", 4},
                 {"BellScript", "bell_3", "bell_collected", 0}};
    for (const auto& [symbol, name, sound, mask] : cases) {
        SCOPED_TRACE(name);
        start(room().add({symbol, name, 128, 48}));
        step(90);
        platform.audio.effects.clear();
        // The handle turns false once the item is removed, where a plain pointer would be left
        // dangling.
        const Handle<Item> item(level->itemsManager->items[0]);
        EXPECT_EQ(item->yPos, Floor);

        touch(*item);
        EXPECT_EQ(Utils.PlayerItems, mask);
        // After the touch's own frame come 39 more, with the item risen 24 pixels, from y 96 to
        // 72. The fortieth removes it.
        step(39);
        ASSERT_TRUE(item);
        EXPECT_NEAR(item->yPos, Floor - 24, 0.5);
        step();
        EXPECT_FALSE(item);
        EXPECT_EQ(timesPlayed(sound), 1);
        EXPECT_EQ(timesPlayed("item_pop"), 1);
    }
}

TEST_F(ItemsTest, OnlyACollectibleWonBeforeIsSeeThrough) {
    // Bit 1 stands for key_1, so the key is drawn at 0.6 and bell_0 stays opaque.
    Utils.Slot.levelItems[0] = itemBit(1);
    start(room().add({"BellScript", "bell_0", 128, Floor}).add({"KeyScript", "key_1", 160, Floor}));
    screenshot("collectibles");
    EXPECT_EQ(level->itemsManager->items[0]->sprite->alpha(), 1);
    EXPECT_EQ(level->itemsManager->items[1]->sprite->alpha(), 0.6);
}

TEST_F(ItemsTest, ABellSettlesInSilenceAndThenSoundsBothLandingsOfItsHop) {
    // A sea level of 90 lies above the bell's resting y of 96, so its landings sound wet. With 0
    // they sound dry, and on level 49 they make no sound.
    const struct { int level, seaLevel, dry, wet; } cases[] = {{1, 0, 2, 0}, {1, 90, 0, 2}, {49, 0, 0, 0}};
    for (const auto& [number, seaLevel, dry, wet] : cases) {
        Utils.CurrentLevel = number;
        start(room().add({"BellScript", "bell_0", 128, 48}));
        find<BellItem>()->stateMachine.setState(ItemState::Standing);  // Its first rest of five seconds starts now.
        Utils.SEA_LEVEL = seaLevel;
        platform.audio.effects.clear();
        // Seven seconds cover the rest of five and the whole hop. The fall from y 48 happens in
        // the same time, so a count of 2 also proves that the fall was silent.
        step(7 * FramesPerSecond);
        EXPECT_EQ(timesPlayed("item_impact"), dry);
        EXPECT_EQ(timesPlayed("item_impact_water"), wet);
    }
}

TEST_F(ItemsTest, ABonusBellFollowsTheCatAndThenDropsOnIt) {
    start(room());
    const Item& bell = level->itemsManager->createBonusBell(1);
    hold(RIGHT);
    step(20);
    release(RIGHT);
    EXPECT_EQ(stepUntil([&] { return bell.isIn(ItemState::Standing); }), 27);
    // The bell comes to rest at y 64, 32 pixels above the cat's floor position, and has not been
    // credited yet. Bit 1, a value of 2, is set by the time the bell is gone.
    EXPECT_EQ(bell.position(), (Point{hero().xPos, Floor - 32}));
    EXPECT_EQ(Utils.PlayerItems, 0);
    stepUntilGone<BellItem>();
    EXPECT_EQ(Utils.PlayerItems, 2);
}

TEST_F(ItemsTest, CoinsCountDoubleAndTheThousandthIsAnAchievement) {
    platform.gameServices.signedIn = true;
    // The saved count goes up by one for a coin while PlayerCoins goes up by two: the first coin
    // makes 999 and 2, the second 1000 and 4.
    saved(GameSlot::VARIABLE_COINS) = 998;
    start(room().add({"CoinScript", "", 96, Floor}).add({"CoinScript", "", 128, Floor}).add({"CoinScript", "", 200}));
    hold(RIGHT);
    stepUntil([&] { return Utils.PlayerCoins == 2; });
    EXPECT_TRUE(platform.gameServices.achievements.empty());
    stepUntil([&] { return Utils.PlayerCoins == 4; });
    EXPECT_EQ(platform.gameServices.achievements.size(), 1U);

    // The second call pays nothing more: 4 + 2 x 2 = 8. Only the two coins that the cat touched
    // are heard.
    find<CoinItem>()->collectedAndApplyMultiplier(2);
    find<CoinItem>()->collectedAndApplyMultiplier(2);
    step(60);
    EXPECT_EQ(Utils.PlayerCoins, 8);
    EXPECT_EQ(timesPlayed("coin"), 2);
    EXPECT_EQ(platform.gameServices.achievements.size(), 1U);
}

TEST_F(ItemsTest, ACoinInIceNeitherSpinsNorIsTakenUntilItThaws) {
    // The coin's y of 26 makes it reach into the `*` cell, which is column 4 of the row at y 32.
    start(TestLayout({"..........", "..C.......", "####*#####"}).add({"CoinScript", "", 64, 26}));
    CoinItem& coin = *find<CoinItem>();
    placeHero(64, 16);
    // The manager's shared frame moves on to 2 while the frozen coin still shows 0. The cat
    // touches it all this time without taking it.
    stepUntil([&] { return level->itemsManager->coin_frame == 2; });
    ASSERT_TRUE(coin.touches(hero()));
    EXPECT_EQ(coin.shownClip().currentFrame(), 0);

    coin.unfreeze();
    // Refreshing the screen positions alone brings the coin to the shared frame. A full step would
    // let the cat take it before its clip could be read.
    level->updateScreenPositions();
    EXPECT_EQ(coin.shownClip().currentFrame(), 2);
    step();
    EXPECT_EQ(Utils.PlayerCoins, 2);
}

TEST_F(ItemsTest, ARedCoinPaysAtTheTouchAndCountsAtThePop) {
    start(room().add({"DarkCoinScript", "", 128, Floor}));
    touch(*find<DarkCoinItem>());
    find<DarkCoinItem>()->collectedAndApplyMultiplier(2);
    step(68);
    EXPECT_EQ(Utils.PlayerCoins, 4);
    // The coins are paid by now, but the catch is counted one frame later, when the item goes. Red
    // coins leave the saved coin count at 0.
    EXPECT_EQ(DarkCoinItem::CAUGHT_COUNTER, 0);
    EXPECT_EQ(stepUntilGone<DarkCoinItem>(), 1);
    EXPECT_EQ(DarkCoinItem::CAUGHT_COUNTER, 1);
    EXPECT_EQ(saved(GameSlot::VARIABLE_COINS), 0);

    start(room());
    // The counter belongs to the type and outlives the level, so a new start has to clear it.
    EXPECT_EQ(DarkCoinItem::CAUGHT_COUNTER, 0);
}

TEST_F(ItemsTest, ABottleStopsTheWorldAndItsFiveButterfliesEarnAFanfare) {
    openBottle();
    EXPECT_EQ(platform.audio.music, "butterflies");
    step(75);
    // The world is still frozen 75 frames after the bottle was touched, and the pot's pop is heard
    // by the time the freeze ends.
    EXPECT_TRUE(Utils.FreezeOn);
    screenshot("bottle_spiral");
    stepUntil([] { return !Utils.FreezeOn; });
    EXPECT_EQ(timesPlayed("pot_pop"), 1);
    step(31);
    screenshot("butterflies");

    for (int caught = 1; caught <= ButterflyItem::Count; ++caught) {
        touch(*find<ButterflyItem>());
        // The number in the sound follows the order of catching, not the butterfly's own number,
        // since `find` takes the last one in the list.
        EXPECT_EQ(timesPlayed("butterfly_collect_" + std::to_string(caught)), 1);
    }
    EXPECT_EQ(saved(GameSlot::VARIABLE_FLY), 5);
    EXPECT_EQ(timesPlayed("butterflies_complete"), 1);
    // The fanfare plays without music, which returns on frame 101 after the last catch.
    EXPECT_EQ(stepUntil([&] { return !platform.audio.music.empty(); }), 101);
}

TEST_F(ItemsTest, ButterfliesLeaveAfterFifteenSecondsAndTheMusicReturns) {
    openBottle();
    stepUntil([] { return !Utils.FreezeOn; });
    // Fifteen seconds at 60 frames make 900, counted from the end of the freeze. With no fanfare
    // to wait for, the level's music is back as soon as the last butterfly is gone.
    EXPECT_EQ(stepUntilGone<ButterflyItem>(), 900);
    EXPECT_EQ(platform.audio.music, "world1_1");
    EXPECT_EQ(timesPlayed("butterflies_complete"), 0);
}

TEST_F(ItemsTest, TheEndOfTheButterfliesDoesNotTalkOverTheVictoryOrTheGameOver) {
    start(room());
    hero().levelComplete(truncToInt(hero().centre().x), false);
    stepUntil([&] { return platform.audio.music == "victory"; }, FramesPerSecond + 1);
    // Here the butterflies end after the victory music has begun. In the second half their delayed
    // return is already pending when the cat dies, and it must not replace the game over music.
    level->restoreLevelMusicAfterButterflies(false);
    EXPECT_EQ(platform.audio.music, "victory");

    start(room());
    level->restoreLevelMusicAfterButterflies(true);
    hero().gameOver();
    stepUntil([&] { return level->GAME_OVER_FLAG; });
    EXPECT_EQ(platform.audio.music, "game_over");
}

TEST_F(ItemsTest, ADeadCatTakesNothing) {
    for (const char* symbol : {"BottleScript", "BellScript", "CoinScript", "DarkCoinScript"}) {
        SCOPED_TRACE(symbol);
        start(room().add({symbol, "", 96, Floor}));
        placeHero(96, Floor);
        hero().gameOver();
        // Runs the items once by hand while the dead cat still lies over the item, before any step
        // can move it away.
        level->itemsManager->update();
        stepUntil([&] { return level->GAME_OVER_FLAG; });
        const Item* item = level->itemsManager->items[0];
        EXPECT_TRUE(item && item->isIn(ItemState::Standing));
    }
}

TEST_F(ItemsTest, TheGoldenCatHoversAndGildsTheCatAfterItsPop) {
    start(room().add({"GoldenCatScript", "", 128, 80}));
    const Item& charm = *find<GoldenCatItem>();
    stepUntil([&] { return charm.yPos > 79.9; });
    stepUntil([&] { return charm.yPos < 32.1; });

    touch(charm);
    step(2);
    EXPECT_EQ(charm.yPos, 68);
    // With the 2 frames above this makes 40 after the touch, the same delay as a collectible's
    // pop. The charm is gone by then, so its reference must not be read again.
    EXPECT_EQ(stepUntil([&] { return hero().isGold(); }), 38);
    EXPECT_FALSE(find<GoldenCatItem>());
}

}  // namespace
