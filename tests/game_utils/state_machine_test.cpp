/*
 * Checks that actions move a state machine by its rules alone and that it survives what its entry
 * functions do to it, reading the current and last state.
 */
#include "game_utils/state_machine.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr State Standing{"IS_STANDING_STATE"};
constexpr State Turning{"IS_TURNING_STATE"};
constexpr State Walking{"IS_WALKING_STATE"};
constexpr Action Turn{"TURN_ACTION"};
constexpr Action End{"END_ACTION"};

TEST(StateMachine, MovesOnlyByRuleAndTheLatestRuleHolds) {
    StateMachine machine;
    // Turning with End is ruled twice, and the second target, Walking, is the one that holds.
    machine.setRules({{Standing, Turn, Turning}, {Turning, End, Standing}, {Turning, End, Walking}});

    machine.performAction(Turn);
    EXPECT_EQ(machine.currentState().name(), "");
    machine.setState(Standing);
    machine.performAction(End);
    EXPECT_TRUE(machine.isIn(Standing));
    machine.performAction(Turn);
    machine.performAction(End);
    EXPECT_TRUE(machine.isIn(Walking));
}

TEST(StateMachine, AnEntryMayDriveItsMachineOnOrDestroyIt) {
    auto machine = std::make_unique<StateMachine>();
    machine->setRule(Turning, End, Walking);
    machine->setFunctionToState(Turning, [&] { machine->performAction(End); });
    machine->setFunctionToState(Turning, [] { ADD_FAILURE() << "only the first function counts"; });
    // Entering Standing deletes the machine while setState is still running, so setState must not
    // touch its members after this call.
    machine->setFunctionToState(Standing, [&] { machine.reset(); });

    machine->setState(Turning);
    EXPECT_EQ(machine->currentState(), Walking);
    EXPECT_EQ(machine->lastState(), Turning);

    machine->setState(Standing);
    EXPECT_FALSE(machine);
}

}  // namespace
