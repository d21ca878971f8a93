/*
 * Checks the script building blocks that levels share, and the cameras of a few early levels.
 * Level plans are looked up by number, side tasks and boss fights are run inside a small level,
 * and the area machine is driven by hand with a log of its callbacks. The camera tests put the cat
 * somewhere for a number of frames and read where the view settles.
 */
#include "levels/cameras/world1_cameras.hpp"
#include "levels/items/butterfly_item.hpp"
#include "levels/items/items_manager.hpp"
#include "levels/worlds/triggers.hpp"
#include "support/area_camera_test.hpp"
#include "support/endless_cutscene.hpp"

namespace {

TEST(LevelPlanTest, EveryLevelHasItsOwnRow) {
    for (int number = 1; number <= LevelCount; ++number) EXPECT_EQ(planOf(number).number, number);
    EXPECT_TRUE(planOf(LevelCount + 1).scripts.empty());
}

TEST_F(ScriptTest, EachSideTaskPaysOneBell) {
    TestLayout meadow = TestLayout::flat(60);
    for (int flower = 0; flower < 13; ++flower) meadow.add({"DandelionFlowerScript", "", 160.0 + 32 * flower, 96});
    startScriptsOf(8, meadow);
    const auto& items = level->itemsManager->items;
    const auto placed = items.size();

    run(RIGHT);
    stepUntil([&] { return items.size() > placed; });
    // The flowers stand 32 apart from x 160, so x 480 is the eleventh of the thirteen. Two are
    // left over to show that more flowers pay nothing more.
    EXPECT_NEAR(hero().xPos, 160 + 32 * 10, 24);
    release(RIGHT);
    placeHero(100, 96);
    stepUntil([] { return Utils.isItemCollected(0); });
    run(RIGHT);
    stepUntil([&] { return hero().xPos > 640; });
    release(RIGHT);
    placeHero(100, 96);
    // A collected item leaves an empty place, so the size still counts the first bell and would
    // grow if a second were added.
    EXPECT_EQ(items.size(), placed + 1);

    for (int bottle = 0; bottle < 2; ++bottle) {
        // The counter is filled again on the second pass, yet the size stays at two more than at
        // the start: the task pays once.
        ButterflyItem::CAUGHT_COUNTER = ButterflyItem::Count;
        step();
        EXPECT_EQ(items.size(), placed + 2);
    }
    stepUntil([] { return Utils.isItemCollected(1); });
}

TEST_F(ScriptTest, ABossFightEndsAMomentAfterTheBossIsGoneAndNeverBeforeItHasStarted) {
    std::unique_ptr<Entity> boss;
    const BossFight fight{
        .place = [&](Level& arena) -> Entity& { return *(boss = std::make_unique<Entity>(arena, 0, 0, LEFT)); },
        .startsWhen = heroReaches(200),
        .start = make<EndlessCutscene>(),
        .end = make<EndlessCutscene>()};
    startPlan(TestLayout::flat(), {.scripts = {bossFight(fight)}});
    // The boss is destroyed before the hero has reached x 200, and the end must not play for a
    // fight that has not begun.
    boss.reset();
    step(60);
    EXPECT_TRUE(level->isPlaying());

    walkIntoCutscene();
    level->endCutscene();
    // With the boss already gone, the wait of 22 updates runs from the end of the opening
    // cutscene.
    EXPECT_EQ(stepUntil([&] { return level->isInCutscene(); }), 22);
    level->endCutscene();
    step(60);
    EXPECT_TRUE(level->isPlaying());
}

TEST(AreaMachineTest, AFrameTakesOneWayOutAndStillFinishesTheOldAreasWork) {
    std::string log;
    const auto note = [&](char letter) { return [&log, letter] { log += letter; }; };
    bool isOpen = false;
    AreaMachine area;
    area(1).each(note('<')).to(2, [&] { return isOpen; }).to(3, [&] { return isOpen; });
    // Calling area(1) again adds to the same area, and its steps run in the order they were added.
    area(1).otherwise(note('?')).each(note('>'));
    area(2).onEnter(note('2')).to(1, [] { return true; }).on(CameraCue::Center, 3);
    area(3).onEnter(note('3'));
    area.enter(1);

    area.cue(CameraCue::Center);
    area.update();
    EXPECT_EQ(log, "<?>");
    isOpen = true;
    area.update();
    area.cue(CameraCue::Center);
    // Both ways out are open and the first wins. Area 2 is entered at once, between the two marks,
    // which skips the fallback but not the closing mark; its own way back to 1 waits for a later
    // update, and the cue moves on to 3 without one.
    EXPECT_EQ(log, "<?><2>3");
    EXPECT_EQ(area.last(), 2);
}

TEST_F(AreaCameraTest, ALevelOpensFramedAndPansOnCue) {
    const AreaCamera& view = startWith<Level1_9Camera>(60, 16);
    watch(320, 192, 1);
    EXPECT_EQ(view.y, 224 - view.HEIGHT);

    cueCamera(*level, CameraCue::Center);
    watch(320, 192, 60);
    EXPECT_LT(view.x, 472 - view.HALF_WIDTH);
    watch(320, 192, 61);
    EXPECT_DOUBLE_EQ(view.x, 472 - view.HALF_WIDTH);
}

TEST_F(AreaCameraTest, TheShaftOfLevel4IsHeldAndIsPannedBackTo) {
    const AreaCamera& view = startWith<Level4Camera>(60, 26);
    hero().setState(HeroState::Jumping);
    const double shaft = 416 - view.WIDTH * 0.5;
    watch(560, 384);
    EXPECT_EQ(view.x, shaft);
    watch(560, 144);
    EXPECT_EQ(view.x, shaft);
    // The cat is in the same spot as before, so it is standing instead of jumping that lets the
    // view leave the shaft.
    hero().setState(HeroState::Standing);
    watch(560, 144);
    EXPECT_GT(view.x, shaft + 100);
    EXPECT_EQ(view.y, 224 - view.HEIGHT);
    watch(560, 200, 30);
    EXPECT_GT(view.x, shaft);
    watch(560, 200, 32);
    EXPECT_EQ(view.x, shaft);
}

TEST_F(AreaCameraTest, TheDoorOfLevel6HoldsTheViewUntilItIsUnlocked) {
    const AreaCamera& view = startWith<Level6Camera>(70, 30);
    watch(640, 448);
    EXPECT_EQ(view.x + view.WIDTH, 432);
    Utils.Slot.doorUnlocked[0] = true;
    watch(640, 448);
    EXPECT_EQ(view.x + view.HALF_WIDTH, 656);
}

}  // namespace
