/*
 * Leaves the level once when the hero first touches the doorway box, and lets a dynamic exit take
 * its x from the camera on the first screen update.
 */
#include "levels/collisions/exit_collision.hpp"

#include <utility>

#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "sprites/collisions/goal_sprites.hpp"
#include "sprites/game_sprite.hpp"
#include "utils.hpp"

namespace {

constexpr Rect Doorway{0, 0, 32, 16};

}  // namespace

ExitCollision::ExitCollision(Level& level, double x, double y, bool isFlipped, bool isDynamic)
    : Collision(level, x, y), awaitsFirstView(isDynamic) {
    aabb = Doorway;
    wear(ExitCollisionSprite, *Utils.backWorld);
    if (isFlipped) sprite->scaleX = -1;
}

void ExitCollision::checkEntitiesCollision() {
    if (isUsed || !touchesHero()) return;
    // Set before the call, so that later frames of contact do not ask the level to exit again.
    isUsed = true;
    level.exit();
}

void ExitCollision::updateScreenPosition(const ScreenCamera& camera) {
    Collision::updateScreenPosition(camera);
    if (std::exchange(awaitsFirstView, false)) xPos = camera.xPos();
}
