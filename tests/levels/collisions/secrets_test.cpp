/*
 * Checks hidden spots that are found in different ways, and a dark cave that turns back a cat
 * without a lamp. The secret tests restart a level with one spot, perform the action that should
 * reveal it and step once. The cave tests walk a cat into an entrance and follow the cutscene that
 * sends it out, or, for the dark cat, the lifting and return of the shades.
 */
#include "game_utils/level_items.hpp"
#include "levels/backgrounds/dark_manager.hpp"
#include "levels/collisions/blocks/block_collision.hpp"
#include "levels/collisions/collisions_manager.hpp"
#include "levels/collisions/mistery_collision.hpp"
#include "levels/level_data.hpp"
#include "support/level_test.hpp"

namespace {

class SecretSpotTest : public LevelTest {
protected:
    MisteryCollision& startWithSecret(int index) {
        // The slot outlives a level, so it is emptied first; otherwise an item or door from an
        // earlier case could satisfy the next one.
        Utils.Slot = {};
        start(TestLayout::flat(100, 30)
                  .add({"MisteryScript", "secret_" + std::to_string(index), 200, 100, 64, 64})
                  .add({"SmallBrickScript", "", 464, 160})
                  .add({"SmallBrickScript", "", 592, 160}));
        return *level->collisionsManager->collisions.last<MisteryCollision>();
    }
    void breakFirstBrick() {
        for (Collision& collision : level->collisionsManager->collisions) {
            // Returns after the first brick, so exactly one of the two is broken.
            if (auto* brick = dynamic_cast<SmallBrickCollision*>(&collision)) return brick->explode();
        }
    }
};

TEST_F(SecretSpotTest, EachKindOfSecretIsFoundInItsOwnWay) {
    // The actions are stored as functions because they must run after the start, which empties the
    // slot. Run any earlier, their changes to it would be lost.
    const std::pair<int, std::function<void()>> cases[] = {
        {3, [] { Utils.ItemCollected(2); }},
        {5, [] { Utils.Slot.levelItems[0] = itemBit(1); }},
        {1, [this] { breakFirstBrick(); }},
        {2, [this] { placeHero(192, 92); }},
        {10, [this] { placeHero(1160, 60); }},
        {18, [] { Utils.Slot.doorUnlocked[4] = true; }},
        {30, [] { Utils.Slot.playerInventory[LevelItems::ITEM_GLIDE_CAT] = 1; }},
    };
    for (const auto& [index, findIt] : cases) {
        SCOPED_TRACE(index);
        MisteryCollision& spot = startWithSecret(index);
        EXPECT_FALSE(spot.isConditionReached());
        findIt();
        step();
        EXPECT_TRUE(spot.isConditionReached());
        placeHero(48, 448);
        // Once found, a spot stays found. This matters for 2 and 10, where the cat's position was
        // the condition and it has now moved elsewhere.
        EXPECT_TRUE(spot.isConditionReached());
    }
    EXPECT_FALSE(startWithSecret(38).isConditionReached());
}

class DarkAreaTest : public LevelTest {
protected:
    /// A cave from x 160 to 320, with an entrance at each end.
    void startBeforeCave(Cat cat) {
        // The floor is at y 112 and the cave reaches down to it. The entrances are the outermost
        // 16 pixels at each end, x 160 to 176 and 304 to 320, inside the cave area.
        start(TestLayout::flat(32, 8)
                  .add({"DarkCollisionArea", "", 160, 48, 160, 64})
                  .add({"DarkCollisionEntranceArea", "", 160, 48, 16, 64})
                  .add({"DarkCollisionEntranceArea", "", 304, 48, 16, 64})
                  .add({"DarkShadeTile1", "", 176, 48, 128, 64})
                  .add({"DarkShadeTile2", "", 160, 96, 16, 16})
                  .add({"DarkShadeTile3", "", 304, 96, 16, 16}),
              cat);
    }
    Color colorInCave() {
        // This point lies in the big shade, x 176 to 304 and y 48 to 112, so its colour tells
        // whether the shade is drawn.
        const Point at = camera().toScreen(200, 90);
        return colorAt(truncToInt(at.x), truncToInt(at.y));
    }
};

TEST_F(DarkAreaTest, ACatWithoutALampIsRunBackOutOfEitherEnd) {
    // The cat comes to rest 16 pixels outside the end it entered: 160 - 16 = 144 and 320 + 16 =
    // 336.
    const struct {
        double from;
        Direction way;
        double restsAt;
    } cases[] = {{100, RIGHT, 144}, {380, LEFT, 336}};
    for (const auto& [from, way, restsAt] : cases) {
        startBeforeCave(Cat::Grey);
        placeHero(from, 96);
        run(way);
        stepUntil([&] { return level->isInCutscene(); });
        screenshot("dark_area_refused");
        release(way);
        stepUntil([&] { return level->isPlaying(); }, 120);
        // Another second or so of play shows that the cat rests far enough out not to set off the
        // cutscene again.
        step(60);
        EXPECT_TRUE(level->isPlaying());
        EXPECT_NEAR(hero().centre().x, restsAt, 8);
        EXPECT_FALSE(level->IS_DARK);
    }
}

TEST_F(DarkAreaTest, ACatThatCannotGetOutIsPutAtTheEntrance) {
    startBeforeCave(Cat::Grey);
    placeHero(380, 96);
    run(LEFT);
    stepUntil([&] { return level->isInCutscene(); });
    release(LEFT);
    ASSERT_LE(hero().getAABB().right(), 336);
    // Walls off the column from x 336 to 352 after the cat has passed it, which the assertion
    // above makes sure of, so the cat can't walk to its resting place. The cutscene has to give up
    // waiting and set its middle on 336 exactly.
    level->levelData->setTileValueToArea({336, 0, 16, 112}, TileValue::Solid);

    EXPECT_LT(stepUntil([&] { return level->isPlaying(); }, 200), 200);
    EXPECT_EQ(hero().centre().x, 336);
    EXPECT_FALSE(level->isInputBlocked());
}

TEST_F(DarkAreaTest, TheShadesLiftForTheDarkCatUntilItHasLeft) {
    startBeforeCave(Cat::Dark);
    const Color shade = colorInCave();
    hold(RIGHT);
    stepUntil([&] { return level->IS_DARK; });
    step(30);
    screenshot("dark_area_lit");
    EXPECT_NE(colorInCave(), shade);
    EXPECT_TRUE(Utils.IS_DARK);
    EXPECT_GT(level->darkManager->opacity(), 0);

    stepUntil([&] { return hero().getAABB().x >= 320; });
    // Darkness outlasts the cave by 7 frames, counted from when the cat's left edge passes the end
    // at 320.
    EXPECT_EQ(stepUntil([&] { return !level->IS_DARK; }), 7);
    release(RIGHT);
    // Leaves time for the fade, so that opacity and shade can be compared with their exact
    // starting values.
    step(30);
    EXPECT_FALSE(Utils.IS_DARK);
    EXPECT_EQ(level->darkManager->opacity(), 0);
    EXPECT_EQ(colorInCave(), shade);
}

}  // namespace
