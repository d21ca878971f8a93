/*
 * Shows a mat in two layers, the front in topWorld and the back in backWorld, and places the back
 * from the collision's own position in every screen update.
 */
#include "levels/collisions/spot_collision.hpp"

#include "display/container.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "picture.hpp"
#include "utils.hpp"

SpotCollision::SpotCollision(Level& level, double x, double y, const SpriteDef& front)
    : Collision(level, x, y), backImage("checkeredSpotBackImage"_sprites) {
    wear(front, *Utils.topWorld);
    Utils.backWorld->addChild(backImage);
}

void SpotCollision::updateScreenPosition(const ScreenCamera& camera) {
    Collision::updateScreenPosition(camera);
    backImage.setPosition(camera.toScreen(xPos, yPos));
}
