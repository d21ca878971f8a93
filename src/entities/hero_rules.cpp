/*
 * Wires the cat's state machine: which action leads from which state to which, and what runs as a
 * state is entered. Step methods such as updateBraking() only name an action, and the table here
 * decides where it leads. Entering a state clears the shared counters stateFrames and
 * smokeCounter, then calls the state's animation method, so the step methods can count from zero
 * in them.
 */
#include "entities/hero.hpp"

using namespace HeroState;

void Hero::buildStateMachine() {
    namespace On = HeroAction;
    // Each rule reads from, action, to, so one action can mean different things: OppositeVel takes
    // Standing to Turning, Walking to TurningWalking and Running to Braking. No rule leads into
    // Stun, StunWater or GameOver, so no action in this table brings them about.
    stateMachine.setRules({
        {LevelStart, On::End, Standing},

        {Standing, On::IncreaseVel, Walking},
        {Standing, On::OppositeVel, Turning},
        {Standing, On::SameKey, Running},
        {Standing, On::NoGround, Falling},
        {Walking, On::ZeroXVel, Standing},
        {Walking, On::OppositeVel, TurningWalking},
        {Walking, On::SameKey, Running},
        {Walking, On::NoGround, Falling},
        {Walking, On::Climb, Climbing},
        {Turning, On::End, Standing},
        {TurningWalking, On::End, Walking},
        {Running, On::OppositeVel, Braking},
        {Running, On::ZeroXVel, Walking},
        {Running, On::Jump, Jumping},
        {Running, On::NoGround, Falling},
        {Running, On::WallCollision, HeadPound},
        {Braking, On::End, Standing},
        {Braking, On::KeyRelease, Walking},
        {Braking, On::NoGround, Falling},

        {Jumping, On::PositiveYVel, FallingRunning},
        {Jumping, On::Climb, Climbing},
        {FallingRunning, On::ZeroXVel, Falling},
        {FallingRunning, On::GroundCollision, Running},
        {FallingRunning, On::Climb, Climbing},
        {Falling, On::GroundCollision, Standing},
        {Falling, On::Climb, Climbing},
        {Hopping, On::PositiveYVel, Falling},
        {WallJumping, On::Climb, Climbing},
        {WallJumping, On::PositiveYVel, Falling},
        {HeadPound, On::GroundCollision, Standing},
        {Stun, On::GroundCollision, Standing},

        {Climbing, On::End, Drifting},
        {Climbing, On::CeilCollision, Drifting},
        {Climbing, On::KeyRelease, Sliding},
        {Climbing, On::Hop, Hopping},
        {Climbing, On::OppositeKey, WallJumping},
        {Drifting, On::KeyRelease, Sliding},
        {Drifting, On::PositiveYVel, Sliding},
        {Drifting, On::OppositeKey, WallJumping},
        {Sliding, On::GroundCollision, Standing},
        {Sliding, On::NoWall, Falling},
        {Sliding, On::IncreaseVel, Climbing},
        {Sliding, On::OppositeKey, WallJumping},

        {Floating, On::GroundCollision, StandingWater},
        {Floating, On::Input, JumpingWater},
        {StandingWater, On::Input, JumpingWater},
        {JumpingWater, On::Input, JumpingWater},
        {JumpingWater, On::PositiveYVel, Floating},
        {StunWater, On::End, Floating},
    });
    // The level can be completed by rule only from these six ground states. In a jump, a fall or a
    // climb the action has no rule here, so the cat must land first.
    for (State onGround : {Standing, Walking, Running, Braking, Turning, TurningWalking}) {
        stateMachine.setRule(onGround, On::LevelComplete, LevelComplete);
    }

    // Must stay static: the functions below keep a reference to their entry and run long after
    // this method has returned. In a plain local array those references would dangle.
    static constexpr struct {
        State state;
        void (Hero::*enter)();
    } Entries[] = {
        {LevelStart, &Hero::levelStartAnimation},
        {LevelComplete, &Hero::levelCompleteAnimation},
        {GameOver, &Hero::gameOverAnimation},
        {Standing, &Hero::standingAnimation},
        {Walking, &Hero::walkingAnimation},
        {Running, &Hero::runningAnimation},
        {Braking, &Hero::brakingAnimation},
        {Turning, &Hero::turningAnimation},
        {TurningWalking, &Hero::turningAnimation},
        {Jumping, &Hero::jumpingAnimation},
        {FallingRunning, &Hero::fallingRunningAnimation},
        {Falling, &Hero::fallingAnimation},
        {Hopping, &Hero::hoppingAnimation},
        {WallJumping, &Hero::wallJumpingAnimation},
        {HeadPound, &Hero::headPoundAnimation},
        {Stun, &Hero::stunAnimation},
        {StunWater, &Hero::stunAnimation},
        {Climbing, &Hero::climbingAnimation},
        {Drifting, &Hero::driftingAnimation},
        {Sliding, &Hero::slidingAnimation},
        {Floating, &Hero::floatingAnimation},
        {JumpingWater, &Hero::jumpingWaterAnimation},
        {StandingWater, &Hero::standingWaterAnimation},
    };
    for (const auto& entry : Entries) {
        // The counters are cleared before the enter method runs, so whatever that method puts in
        // them stands. Turning and TurningWalking share one method, as do Stun and StunWater; they
        // differ in their rules.
        stateMachine.setFunctionToState(entry.state, [this, &entry] {
            stateFrames = 0;
            smokeCounter = 0;
            (this->*entry.enter)();
        });
    }
}
