/*
 * Plays the cat's meetings with gate keepers, waiting cats, a shopkeeper and a talking acorn, once
 * for each edition. A test lays out a flat level, puts the cat near the figure, walks it into the
 * cutscene and reads the balloons to the end; readCutscene returns how many there were. It then
 * checks the figure, the gate, the camera or the save slot. Several tests start the same level
 * again to see that the outcome lasts.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "entities/npcs/cat_npc.hpp"
#include "entities/npcs/keepers.hpp"
#include "entities/npcs/npcs_manager.hpp"
#include "game_utils/save_manager.hpp"
#include "levels/collisions/collisions_manager.hpp"
#include "levels/collisions/gates/gate_collision.hpp"
#include "levels/level_data.hpp"
#include "levels/worlds/bell_gates.hpp"
#include "levels/worlds/joining_cats.hpp"
#include "sprites/game_sprite.hpp"
#include "support/script_test.hpp"

namespace {

// The y at which the cat stands on the flat layouts; the other figures are placed relative to it.
constexpr double GroundY = 96;

class MeetingsTest : public ScriptTest, public testing::WithParamInterface<Edition> {
protected:
    // GetParam can already be used in a fixture's constructor, so the edition is settled before
    // the base class sets anything up.
    MeetingsTest() : ScriptTest({.edition = GetParam()}) {}

    template <class Kind>
    Kind* npc() const {
        // Null once no such figure is left, which the tests use to see that a cat has gone. Look
        // it up again after each start.
        return level->npcsManager->npcs.last<Kind>();
    }

    // Sets the stage from left to right: cat at 320, keeper at 480, lever at 544, gate at 608. The
    // bells are put in the slot before the scripts start, and the keeper is turned afterwards,
    // because he exists only from then on.
    void startAtGate(int number, int bells, bool keeperFacesRight = false) {
        const bool isPanda = bellGateOf(number)->keeper == GateKeeper::Panda;
        Utils.Slot.playerInventory[LevelItems::ITEM_BELL] = bells;
        startScriptsOf(number,
                       TestLayout::flat(60)
                           .add({isPanda ? "PandaScript1" : "BellGuyScript1", "", 480, GroundY - (isPanda ? 8 : 0)})
                           .add({"LeverLeftScript", "lever_1", 544, GroundY})
                           .add({"GateScript", "gate_1_1", 608, GroundY - 32}));
        if (keeperFacesRight) npc<NPC>()->DIRECTION = RIGHT;
        placeHero(320, GroundY);
    }

    void startAtWaitingCat(int number, const JoiningCat& joining) {
        // The floor is the row right under the waiting cat: y 176 is row 11, so 13 rows put the
        // floor in row 12.
        startScriptsOf(number, TestLayout::flat(140, cellOf(joining.waitsAt.y) + 2));
        placeHero(joining.waitsAt.x - 100, joining.waitsAt.y);
    }
};

// Each count is one short of the gate's price, such as 4 of 5 in level 9. The second attempt shows
// that a refusal leaves the meeting ready to start again.
TEST_P(MeetingsTest, OneBellTooFewSendsTheCatBackEveryTime) {
    for (const auto& [number, bells, lines] :
         {std::tuple{9, 4, 3}, {17, 19, 3}, {25, 29, 2}, {33, 49, 3}, {41, 69, 2}}) {
        SCOPED_TRACE(number);
        startAtGate(number, bells);
        for (int attempt = 0; attempt < 2; ++attempt) {
            walkIntoCutscene();
            EXPECT_EQ(readCutscene(), lines);
            EXPECT_NEAR(hero().xPos, bellGateOf(number)->walkBackX, 6);
            // A second of standing still proves that the walk back ends outside the trigger, with
            // no speed left over.
            step(60);
            EXPECT_TRUE(level->isPlaying());
            EXPECT_NEAR(hero().xVel, 0, 0.01);
            EXPECT_FALSE(bellGateOf(number)->isOpen());
        }
        screenshot("gate" + std::to_string(number));
    }
}

TEST_P(MeetingsTest, EnoughBellsPutThePandaToSleepForGood) {
    for (const auto& [number, bells] : {std::pair{9, 5}, {25, 30}, {41, 70}}) {
        SCOPED_TRACE(number);
        startAtGate(number, bells);
        walkIntoCutscene();
        // Entering the meeting is not enough: the gate counts as open only after the text has been
        // read.
        EXPECT_FALSE(bellGateOf(number)->isOpen());
        readCutscene();
        step(30);
        EXPECT_TRUE(npc<PandaNPC>()->isIn(PandaNPC::Sleeping));

        // The slot is wiped in memory first, so the bells found after loading must come from the
        // save. The full count also shows that the gate does not use them up.
        Utils.Slot = {};
        SaveManager::LoadSlot();
        EXPECT_EQ(Utils.Slot.playerInventory[LevelItems::ITEM_BELL], bells);
        // With no bells at all the panda still sleeps, so its sleep depends on the opened gate and
        // not on the count. Standing right at it then starts no cutscene.
        startAtGate(number, 0);
        EXPECT_TRUE(npc<PandaNPC>()->isIn(PandaNPC::Sleeping));
        placeHero(480, GroundY);
        step(5);
        EXPECT_TRUE(level->isPlaying());
    }
}

TEST_P(MeetingsTest, TheBellGuyOpensTheGateWhicheverWayHeFaced) {
    for (const auto& [number, bells, facesRight] : {std::tuple{17, 20, false}, {33, 50, true}}) {
        startAtGate(number, bells, facesRight);
        // The cat is dropped in from 48 px above the ground, so the meeting begins within one step
        // and without a walk.
        placeHero(440, GroundY - 48);
        step();
        npc<NPC>()->xPos = 520;  // Too far off to turn to the cat.
        EXPECT_EQ(readCutscene(), 3);
        EXPECT_TRUE(level->collisionsManager->collisions.last<GateCollision>()->isOpen());
        EXPECT_EQ(npc<NPC>()->xPos, 560);
        EXPECT_EQ(npc<NPC>()->DIRECTION, LEFT);

        // On a new start he stands at his final place at once, even with no bells.
        startAtGate(number, 0);
        EXPECT_EQ(npc<NPC>()->xPos, 560);
    }
}

TEST_P(MeetingsTest, AGateWithoutItsKeeperStillWorks) {
    // The refusal has to come first, because a gate once opened stays open in the slot. The layout
    // has no keeper, lever or gate figure, and the cutscene must still run to its end.
    for (const int bells : {19, 20}) {
        Utils.Slot.playerInventory[LevelItems::ITEM_BELL] = bells;
        startScriptsOf(17, TestLayout::flat(60));
        walkIntoCutscene();
        readCutscene();
        EXPECT_EQ(bellGateOf(17)->isOpen(), bells == 20);
    }
}

TEST_P(MeetingsTest, EachCatWaitsUntilItIsOwned) {
    for (const auto& [number, cat] :
         {std::pair{10, Cat::Big}, {15, Cat::Water}, {21, Cat::Dark}, {26, Cat::Small}, {42, Cat::Glide}}) {
        SCOPED_TRACE(number);
        const JoiningCat& joining = joiningOf(cat);
        startAtWaitingCat(number, joining);
        // Only in levels 10 and 15 does the camera stop short of the level's right bound while the
        // cat waits. Joining restores the full bound.
        EXPECT_EQ(camera().RIGHT_MARGIN < level->levelData->RIGHT_MARGIN, number <= 15);
        walkIntoCutscene();
        stepUntil([&] { return balloon() && balloon()->isWaitingForInput(); });
        screenshot("joining" + std::to_string(number));
        EXPECT_EQ(readCutscene(), 1);
        EXPECT_EQ(npc<CatNPC>(), nullptr);
        EXPECT_EQ(camera().RIGHT_MARGIN, level->levelData->RIGHT_MARGIN);

        // Collected items count as owned only after this call; the next start then leaves the cat
        // out.
        LevelItems::AddNewItemsToInventory();
        startAtWaitingCat(number, joining);
        EXPECT_EQ(npc<CatNPC>(), nullptr);
    }
}

TEST_P(MeetingsTest, ACatThatIsMetInMidTurnStillLeaves) {
    startAtWaitingCat(21, joiningOf(Cat::Dark));
    // The first position makes the waiting cat turn round, the second starts the meeting before
    // that turn is over. The cutscene must be able to send it off from this state too.
    placeHero(1000, 176);
    stepUntil([&] { return npc<CatNPC>()->isIn(NPCState::Turning); });
    placeHero(950, 176);
    step();
    ASSERT_TRUE(level->isInCutscene());
    readCutscene();
    EXPECT_TRUE(Utils.isItemCollected(1));
}

TEST_P(MeetingsTest, ACatThatAWallStopsInSightFadesAwayAndStillJoins) {
    const JoiningCat& joining = joiningOf(Cat::Glide);
    const int floorRow = cellOf(joining.waitsAt.y) + 1;
    std::vector<std::string> rows(floorRow + 1, std::string(140, '.'));
    rows[floorRow] = std::string(140, '#');
    // A block three cells high, well inside the view, on the cat's way out.
    const int wall = cellOf(joining.waitsAt.x) + 5;
    for (int row = floorRow - 3; row < floorRow; ++row) rows[row][wall] = '#';
    startScriptsOf(42, TestLayout(rows));
    placeHero(joining.waitsAt.x - 100, joining.waitsAt.y);
    walkIntoCutscene();
    const CatNPC& cat = *npc<CatNPC>();
    double lowestAlpha = 1;
    readUntil([&] {
        // The cat is removed during the cutscene and the reference then dangles, so it is read
        // only while the lookup still finds a cat. The lowest alpha is kept because nothing is
        // left to ask afterwards.
        if (npc<CatNPC>()) lowestAlpha = std::min(lowestAlpha, cat.sprite->alpha());
        return level->isPlaying() && !level->isInputBlocked();
    });
    EXPECT_LT(lowestAlpha, 0.5);
    EXPECT_EQ(npc<CatNPC>(), nullptr);
    EXPECT_TRUE(Utils.isItemCollected(joining.slot));
}

TEST_P(MeetingsTest, TheShopOpensOnceForEachApproach) {
    start(TestLayout::flat().add({"RedShopIslanderScript1", "", 208, GroundY - 15}));
    for (int visit = 0; visit < 2; ++visit) {
        placeHero(100, GroundY);
        walkIntoCutscene();
        EXPECT_EQ(readUntil([] { return Utils.ShopOn; }), 1);
        // Stands in for the player closing the shop: clearing the flags lets the cutscene go on to
        // its farewell balloon.
        Utils.ShopOn = Utils.NoMusicBeingPlayed = false;
        EXPECT_EQ(readCutscene(), 1);
        // The cat is still beside the shopkeeper, yet the shop must not open again until it has
        // been moved away and walks up anew.
        step(60);
        EXPECT_TRUE(level->isPlaying());
    }
}

TEST_P(MeetingsTest, ATalkStartsCloseByAndEndsFurtherOff) {
    start(TestLayout::flat().add({"BigAcornScript1", "elder_1", 208, GroundY}));
    hold(RIGHT);
    stepUntil([&] { return balloon() != nullptr; });
    release(RIGHT);
    // The acorn set at 208 stands at 200, and the talk starts when the cat's right edge is about
    // 24 px from it. The level keeps playing, as this is no cutscene.
    EXPECT_NEAR(hero().getAABB().right(), 200 - 24, 4);
    EXPECT_TRUE(level->isPlaying());

    // At 140 the cat is further off than where the talk began, but the balloon stays; at 130 it
    // closes. The gap between the two distances keeps it from flickering at the edge.
    placeHero(140, GroundY);
    step(120);
    EXPECT_NE(balloon(), nullptr);
    placeHero(130, GroundY);
    step(60);
    EXPECT_EQ(balloon(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothEditions, MeetingsTest, testing::Values(Edition::Desktop, Edition::Touch));

}  // namespace
