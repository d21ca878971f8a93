/*
 * Checks locked doors: what they cost, when they open and how the save remembers them. The tests
 * put keys into the current slot, start a corridor with doors across it and send the cat to the
 * right. The level number matters, because together with the door it decides which entry of
 * doorUnlocked is used. The slot outlives the level, so keys and flags carry over from one start
 * to the next.
 */
#include "game_utils/level_items.hpp"
#include "game_utils/save_manager.hpp"
#include "levels/collisions/collisions_manager.hpp"
#include "levels/collisions/door_collision.hpp"
#include "support/level_test.hpp"

namespace {

class DoorTest : public LevelTest {
protected:
    /// A corridor two tiles high, with a door at each x.
    void enter(int number, std::initializer_list<double> doorXs) {
        Utils.CurrentLevel = number;
        // From x = 160 on, the ceiling leaves just the two rows that a door at y = 48 fills, so
        // the cat cannot jump over it.
        TestLayout layout({"..............................",  //
                           "..........####################",  //
                           "..........####################",  //
                           "..............................",  //
                           "...C..........................",  //
                           "##############################"});
        for (const double x : doorXs) layout.add({"DoorScript", "", x, 48});
        start(layout);
    }
    DoorCollision& lastDoor() const { return *level->collisionsManager->collisions.last<DoorCollision>(); }
    // Returns a reference, so the tests set the count through it as well as read it.
    int& keys() { return Utils.Slot.playerInventory[LevelItems::ITEM_KEY]; }
    void walkOn() {
        hold(RIGHT);
        step(6 * FramesPerSecond);
        release(RIGHT);
    }
};

TEST_F(DoorTest, IsAWallWithoutAKey) {
    enter(14, {224});
    walkOn();
    // The cat's body ends 12 pixels right of its x, so 212 means that it touches the door at 224.
    EXPECT_EQ(hero().position(), (Point{212, 64}));
    EXPECT_EQ(timesPlayed("item_appear"), 0);
}

TEST_F(DoorTest, TakesOneKeyOnceItHasOpenedAndStaysOpenForGood) {
    keys() = 2;
    enter(14, {224});
    hold(RIGHT);
    stepUntil([&] { return timesPlayed("item_appear") == 1; });
    step(18);
    screenshot("door_unlocking");
    EXPECT_EQ(18 + stepUntil([&] { return timesPlayed("door_open") == 1; }), 53);
    // The key is still there when the door starts to open; it is taken later, once the door is
    // open.
    EXPECT_EQ(keys(), 2);
    stepUntil([&] { return lastDoor().isOpen(); });
    step(8);
    screenshot("door_open");

    release(RIGHT);
    // The level is dropped and the slot loaded again, so that the flag below comes from the save
    // and not from memory.
    level.reset();
    restart();
    SaveManager::LoadSlot();
    EXPECT_TRUE(Utils.Slot.doorUnlocked[1]);
    enter(14, {224});
    walkOn();
    EXPECT_GT(hero().xPos, 240);
    // Of the two keys one is gone, although the cat has met the door in two levels.
    EXPECT_EQ(keys(), 1);
}

TEST_F(DoorTest, OneKeyOpensOnlyOneOfTwoDoorsWithinReach) {
    keys() = 1;
    enter(46, {224, 272, 320});
    // Between the first two doors, near enough to both. With one key, only one of them may begin
    // to unlock.
    placeHero(250, 64);
    step(200);
    EXPECT_EQ(keys(), 0);
    EXPECT_TRUE(Utils.Slot.doorUnlocked[6]);
    EXPECT_FALSE(Utils.Slot.doorUnlocked[7]);
}

TEST_F(DoorTest, ADoorThatTheSaveDoesNotKnowLeavesTheOthersAlone) {
    // Entry 0 is where a failed lookup could easily end up. A door without an entry must not open
    // because of it.
    Utils.Slot.doorUnlocked[0] = true;
    enter(46, {240});
    EXPECT_FALSE(lastDoor().isOpen());

    Utils.Slot.doorUnlocked[0] = false;
    keys() = 1;
    walkOn();
    EXPECT_TRUE(lastDoor().isOpen());
    // The whole array is compared with that of a new slot, so opening this door must not set any
    // entry.
    EXPECT_EQ(Utils.Slot.doorUnlocked, GameSlot().doorUnlocked);
}

}  // namespace
