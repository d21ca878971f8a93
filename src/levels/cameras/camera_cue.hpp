#pragma once

#include "game_utils/state_machine.hpp"

class Level;

/// What cutscenes and level scripts may ask of a camera. Each camera says in which of its areas a cue counts.
namespace CameraCue {

/// Frame the scene that is about to play.
inline constexpr Action Center{"CENTER_ACTION"};
/// The scene is over.
inline constexpr Action Uncenter{"END_ACTION"};
/// The boss is on the move.
inline constexpr Action Chase{"CHASE_ACTION"};
inline constexpr Action EndBoss{"END_BOSS_ACTION"};

}  // namespace CameraCue

/// A cue is lost on a camera that is in no area that waits for it.
void cueCamera(Level& level, Action cue);
