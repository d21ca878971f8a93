/*
 * Sets up levers and gates by their symbol names and checks that the tile cells behind a gate turn
 * solid or empty as its levers say. Levers are thrown by walking the cat past them, by pushing
 * them directly or through the cutscene call, and a gate needs some frames to slide before its
 * cells change. The tests therefore count frames between the push and the check.
 */
#include "levels/collisions/gates/gate_collision.hpp"
#include "levels/collisions/gates/lever_collision.hpp"
#include "support/placed_object_test.hpp"

namespace {

class GatesTest : public PlacedObjectTest {
protected:
    static constexpr double LeverY = FloorY - 20;
    static constexpr double GateY = FloorY - 32;

    GateCollision& gate(std::size_t index = 0) const { return the<GateCollision>(index); }
    LeverCollision& lever(std::size_t index = 0) const { return the<LeverCollision>(index); }
};

TEST_F(GatesTest, WalkingThroughALeverOpensEveryGateOfItsIdAndWalkingBackShutsThem) {
    // The first number in a gate's name matches the lever's id, and the second is how many levers
    // it takes: one lever of id 5 opens gate_5_1, while gate_1_2 waits for two of id 1.
    startWith({{"LeverLeftScript", "lever_5", 96, LeverY},
               {"GateScript", "gate_5_1", 176, GateY},
               {"BigGateScript", "gate_5_1", 240, GateY - 16},
               {"GateScript", "gate_6_1", 304, GateY}});
    screenshot("gates_shut");
    walkPast(112);
    step(3);
    EXPECT_EQ(cellAt(200, OnFloor), TileValue::Gate) << "a wall until it is all the way open";
    step();
    EXPECT_EQ(cellAt(200, OnFloor), TileValue::Empty);
    EXPECT_TRUE(gate(1).isOpen());

    hold(RIGHT);
    step(400);
    release(RIGHT);
    EXPECT_NEAR(hero().getAABBPhysics().right(), 304, 1) << "stopped by the gate of another id";
    screenshot("gates_open");

    walkPast(111);
    step(4);
    EXPECT_EQ(timesPlayed("lever"), 2);
    // The big gate starts 16 pixels higher, so its upper cell and the one at the cat's height both
    // have to shut.
    EXPECT_EQ(cellAt(264, GateY - 16), TileValue::Gate);
    EXPECT_EQ(cellAt(264, OnFloor), TileValue::Gate);
}

TEST_F(GatesTest, ALeverOnlyGivesWayInTheDirectionThatItCanSwing) {
    startWith({{"LeverBigRightScript", "lever_1", 96, LeverY}, {"GateScript", "gate_1_1", 240, GateY}});
    // Passing to the right leaves this lever alone, since it swings to the left only. On the way
    // back it still holds at x 119 and gives way by 116.
    walkPast(150);
    EXPECT_FALSE(lever().isOn());
    walkPast(119);
    EXPECT_FALSE(lever().isOn());
    walkPast(116);
    step(30);
    EXPECT_EQ(lever().state(), LeverState::Left);
    EXPECT_TRUE(gate().isOpen());
    screenshot("lever_big");
}

TEST_F(GatesTest, AGateEndsUpAsItsLeversSayEvenWhenTheyChangeDuringASlide) {
    startWith({{"LeverLeftScript", "a_1", 96, LeverY},
               {"LeverLeftScript", "b_1", 160, LeverY},
               {"GateScript", "gate_1_2", 240, GateY}});
    lever(0).cutsceneOpenGate();
    step(10);
    EXPECT_FALSE(gate().isOpen()) << "it takes two";

    // Reverses the lever 2 frames into the gate's slide, then allows 10 frames to settle. The
    // lever ends where it began, so the gate must too: shut after a RIGHT start, open after a LEFT
    // one.
    const auto changeMind = [&](Direction first) {
        lever(1).push(first);
        step(2);
        lever(1).push(opposite(first));
        step(10);
    };
    changeMind(RIGHT);
    EXPECT_EQ(cellAt(240, OnFloor), TileValue::Gate);
    lever(1).push(RIGHT);
    step(10);
    changeMind(LEFT);
    EXPECT_TRUE(gate().isOpen());
}

TEST_F(GatesTest, TimedLeversSpringBackUnlessTheirGateOpensInTime) {
    startWith({{"LeverTimedLeftScript", "a_1_100", 96, LeverY},
               {"LeverTimedLeftScript", "b_1_100", 160, LeverY},
               {"GateScript", "gate_1_2", 240, GateY}});
    lever(0).push(RIGHT);
    // The count starts once the handle has come to rest, and the 100 is the last number in the
    // lever's name.
    stepUntil([&] { return lever(0).isResting(); });
    screenshot("lever_timed");
    EXPECT_EQ(stepUntil([&] { return !lever(0).isOn(); }), 100);
    EXPECT_EQ(stepUntil([&] { return lever(0).isResting(); }), 1) << "the handle snaps back";

    // One pass throws both levers within their time, so the gate opens and they lock. The 300
    // frames are three times their limit, and the walk back to x 60 would otherwise push them
    // over.
    walkPast(200);
    step(300);
    walkPast(60);
    EXPECT_EQ(lever(0).state(), LeverState::Locked);
    EXPECT_EQ(lever(1).state(), LeverState::Locked);
    EXPECT_TRUE(gate().isOpen());
    screenshot("lever_locked");
}

TEST_F(GatesTest, OnlyABigGateIsHeardFromAfar) {
    for (const std::string kind : {"GateScript", "BigGateScript"}) {
        startWith({{kind, "gate_1_1", 1000, GateY}});
        step(30);
        level->collisionsManager->openGate(1);
        // The count is compared with a bool: exactly one sound for the big gate and none for the
        // small one.
        EXPECT_EQ(timesPlayed("gate"), kind == "BigGateScript");
    }
}

}  // namespace
