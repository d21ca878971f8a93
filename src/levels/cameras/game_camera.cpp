/*
 * Enters its own two behaviours at once, so the level must already have its cat.
 */
#include "levels/cameras/game_camera.hpp"

#include "levels/level.hpp"

GameCamera::GameCamera(Level& level)
    : ScreenCamera(*level.levelData), level(level), defaultHorBehaviour(level), defaultVerBehaviour(level) {
    changeHorBehaviour(defaultHorBehaviour);
    changeVerBehaviour(defaultVerBehaviour);
}
