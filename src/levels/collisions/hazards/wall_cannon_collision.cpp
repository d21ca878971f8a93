#include "levels/collisions/hazards/wall_cannon_collision.hpp"

#include <algorithm>

#include "entities/bullets/bullets_manager.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "sprites/collisions/hazard_sprites.hpp"
#include "utils.hpp"

namespace {

constexpr int FiringIndex = 4;
constexpr double ShotSpeed = 1;
constexpr int ReloadFrames = 60;
/// The first two levels with cannons go easy.
constexpr int GentleLevels[] = {43, 44};
constexpr int GentleReloadFrames = 120;

/// From the end of one shot to the next wind-up.
int reloadFrames() {
    return std::ranges::count(GentleLevels, Utils.CurrentLevel) > 0 ? GentleReloadFrames : ReloadFrames;
}

}  // namespace

WallCannonCollision::WallCannonCollision(Level& level, double x, double y, Direction facing)
    : Collision(level, x, y), facing(facing) {
    // The body only decides whether the shot is heard.
    WIDTH = 48;
    HEIGHT = 8;
    wear(WallCannonCollisionSprite, *Utils.topWorld);
    sprite->scaleX = -sign(facing);
    sprite->gfxHandleClip().showFrame(1);
}

void WallCannonCollision::update() {
    GameClip& clip = sprite->gfxHandleClip();
    if (++beatFrames == reloadFrames()) clip.playFrom(1);
    // The clip runs on while a group holds the cannon, so it may be past the firing picture.
    if (!hasFired && clip.currentFrame() >= FiringIndex) {
        fire();
    } else if (clip.isComplete()) {
        beatFrames = 0;
        hasFired = false;
        clip.showFrame(1);
    }
}

void WallCannonCollision::fire() {
    hasFired = true;
    if (isInsideScreen()) SoundSystem::PlaySound("fire_ball");
    level.bulletsManager->pushBullet(BulletKind::CannonFireball, position(), {sign(facing) * ShotSpeed, 0});
}
