/*
 * Completes the level while the cat's box meets a small box that sits on top of the spot, and
 * passes on whether this was the secret exit.
 */
#include "levels/collisions/checkered_spot_collision.hpp"

#include "entities/hero.hpp"
#include "levels/level.hpp"
#include "sprites/collisions/goal_sprites.hpp"

namespace {

constexpr Rect FinishBox{16, -16, 18, 16};
constexpr int GoalPicture = 1;
constexpr int SecretExitPicture = 2;

}  // namespace

CheckeredSpotCollision::CheckeredSpotCollision(Level& level, double x, double y, bool isSecretExit)
    : SpotCollision(level, x, y, CheckeredSpotCollisionSprite), IS_SECRET_EXIT(isSecretExit) {
    aabb = FinishBox;
    sprite->gfxHandleClip().showFrame(isSecretExit ? SecretExitPicture : GoalPicture);
}

void CheckeredSpotCollision::checkEntitiesCollision() {
    // A spot whose `xPos` is 100 has a box from 116 to 134, so 125 is handed over.
    if (touchesHero()) level.hero().levelComplete(truncToInt(getAABB().centre().x), IS_SECRET_EXIT);
}
