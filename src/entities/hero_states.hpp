#pragma once

#include "game_utils/state_machine.hpp"

/// What the player's cat can be doing.
namespace HeroState {

inline constexpr State LevelStart{"IS_LEVEL_START_STATE"};
inline constexpr State LevelComplete{"IS_LEVEL_COMPLETE_STATE"};
inline constexpr State GameOver{"IS_GAME_OVER_STATE"};

// On the ground.
inline constexpr State Standing{"IS_STANDING_STATE"};
inline constexpr State Walking{"IS_WALKING_STATE"};
inline constexpr State Running{"IS_RUNNING_STATE"};
inline constexpr State Braking{"IS_BRAKING_STATE"};
inline constexpr State Turning{"IS_TURNING_STATE"};
inline constexpr State TurningWalking{"IS_TURNING_WALKING_STATE"};

// In the air.
inline constexpr State Jumping{"IS_JUMPING_STATE"};
inline constexpr State FallingRunning{"IS_FALLING_RUNNING_STATE"};
inline constexpr State Falling{"IS_FALLING_STATE"};
inline constexpr State Hopping{"IS_HOPPING_STATE"};
inline constexpr State WallJumping{"IS_WALL_JUMPING_STATE"};
inline constexpr State HeadPound{"IS_HEAD_POUND_STATE"};
inline constexpr State Stun{"IS_STUN_STATE"};

// On a wall: running up it, running out of breath, and sliding down.
inline constexpr State Climbing{"IS_CLIMBING_STATE"};
inline constexpr State Drifting{"IS_DRIFTING_STATE"};
inline constexpr State Sliding{"IS_SLIDING_STATE"};

// In water.
inline constexpr State Floating{"IS_FLOATING_STATE"};
inline constexpr State JumpingWater{"IS_JUMPING_WATER_STATE"};
inline constexpr State StandingWater{"IS_STANDING_WATER_STATE"};
inline constexpr State StunWater{"IS_STUN_WATER_STATE"};

// The small cat, in a hole.
inline constexpr State StandingHole{"IS_STANDING_HOLE_STATE"};
inline constexpr State WalkingHole{"IS_WALKING_HOLE_STATE"};
inline constexpr State TurningHole{"IS_TURNING_HOLE_STATE"};
inline constexpr State TurningWalkingHole{"IS_TURNING_WALKING_HOLE_STATE"};

}  // namespace HeroState

/// What can happen to the player's cat.
namespace HeroAction {

inline constexpr Action End{"END_ACTION"};
inline constexpr Action LevelComplete{"LEVEL_COMPLETE_ACTION"};

// From the player.
inline constexpr Action IncreaseVel{"INCREASE_VEL_ACTION"};
inline constexpr Action OppositeVel{"OPPOSITE_VEL_ACTION"};
inline constexpr Action SameKey{"SAME_KEY_ACTION"};
inline constexpr Action OppositeKey{"OPPOSITE_KEY_ACTION"};
inline constexpr Action KeyRelease{"KEY_RELEASE_ACTION"};
inline constexpr Action Input{"INPUT_ACTION"};

// From its own motion.
inline constexpr Action ZeroXVel{"ZERO_X_VEL_ACTION"};
inline constexpr Action PositiveYVel{"POSITIVE_Y_VEL_ACTION"};

// From the grid.
inline constexpr Action NoGround{"NO_GROUND_ACTION"};
inline constexpr Action Jump{"JUMP_ACTION"};
inline constexpr Action GroundCollision{"GROUND_COLLISION_ACTION"};
inline constexpr Action WallCollision{"WALL_COLLISION_ACTION"};
inline constexpr Action CeilCollision{"CEIL_COLLISION_ACTION"};
inline constexpr Action Climb{"CLIMB_ACTION"};
inline constexpr Action Hop{"HOP_ACTION"};
inline constexpr Action NoWall{"NO_WALL_ACTION"};
inline constexpr Action InsideHole{"INSIDE_HOLE_ACTION"};
inline constexpr Action OutsideHole{"OUTSIDE_HOLE_ACTION"};

}  // namespace HeroAction
