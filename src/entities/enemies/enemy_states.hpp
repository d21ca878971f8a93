#pragma once

#include "game_utils/state_machine.hpp"

/// The states that several kinds of enemy have. A state of one kind only is declared beside that kind.
namespace EnemyState {

inline constexpr State Standing{"IS_STANDING_STATE"};
inline constexpr State Walking{"IS_WALKING_STATE"};
inline constexpr State Turning{"IS_TURNING_STATE"};
inline constexpr State Jumping{"IS_JUMPING_STATE"};
inline constexpr State Falling{"IS_FALLING_STATE"};
inline constexpr State Landing{"IS_LANDING_STATE"};
inline constexpr State Hit{"IS_HIT_STATE"};
inline constexpr State Dead{"IS_DEAD_STATE"};

}  // namespace EnemyState

namespace EnemyAction {

inline constexpr Action End{"END_ACTION"};
inline constexpr Action Walk{"WALK_ACTION"};
inline constexpr Action Turn{"TURN_ACTION"};
inline constexpr Action Jump{"JUMP_ACTION"};
inline constexpr Action Fall{"FALL_ACTION"};
inline constexpr Action Landed{"LANDED_ACTION"};
inline constexpr Action Hit{"HIT_ACTION"};

}  // namespace EnemyAction
