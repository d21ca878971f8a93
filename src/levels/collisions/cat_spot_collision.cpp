#include "levels/collisions/cat_spot_collision.hpp"

#include "interfaces/sound_hud.hpp"
#include "levels/level.hpp"
#include "sprites/collisions/sign_sprites.hpp"

namespace {

constexpr Rect EnteringBox{10, -16, 30, 16};
/// Wider, so that the button does not flicker while the cat dithers at the edge.
constexpr Rect LeavingBox{2, -16, 46, 16};

}  // namespace

CatSpotCollision::CatSpotCollision(Level& level, double x, double y)
    : SpotCollision(level, x, y, CatSpotCollisionSprite) {
    aabb = EnteringBox;
}

void CatSpotCollision::checkEntitiesCollision() {
    if (touchesHero() == IS_COLLIDING) return;
    IS_COLLIDING = !IS_COLLIDING;
    aabb = IS_COLLIDING ? LeavingBox : EnteringBox;
    if (IS_COLLIDING) {
        level.soundHud->showCatButton();
    } else {
        level.soundHud->hideCatButton();
    }
}
