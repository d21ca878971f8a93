/*
 * Rolls a cart along a level rail, driven by the side of its middle on which the rider's centre
 * lies. Each update takes the rider's push, relights the arrows if the side changed, moves the
 * cart, turns the wheel by the new speed and last carries the rider along.
 */
#include "levels/collisions/platforms/red_platform_collision.hpp"

#include <algorithm>

#include "entities/hero.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "sprites/collisions/platform_sprites.hpp"
#include "utils.hpp"

namespace {

constexpr double Push = 0.05;
constexpr double Friction = 0.99;
constexpr double SlowestSpeed = 0.01;
constexpr double TopSpeed = 1.5;
constexpr int WheelPictures = 3;
constexpr double WheelPicturesPerPixel = 0.2;

}  // namespace

RedPlatformCollision::RedPlatformCollision(Level& level, double x, double y)
    : PlatformCollision(level, x, y, RedPlatformCollisionSprite, RailedBox),
      rail(level.levelMap, {x, y}),
      rightHalf(RedPlatformCollisionSprite, *Utils.world),
      wheel(WoodGearCollisionSprite, *Utils.topWorld),
      xxPos(x) {
    rightHalf.scaleX = -1;
    lightHalf(std::nullopt);
}

void RedPlatformCollision::update() {
    std::optional<Direction> half;
    if (isRidden()) {
        half = entity->centre().x >= getMidXPos() ? RIGHT : LEFT;
        xVel += sign(*half) * Push;
    }
    // Only a change gets through, since playFrom would otherwise restart the arrows in every
    // frame.
    if (half != steppedHalf) lightHalf(half);
    if (rail.isHorizontal()) {
        roll();
        turnWheel();
    }
    carryRider();
}

void RedPlatformCollision::updateScreenPosition(const ScreenCamera& camera) {
    Collision::updateScreenPosition(camera);
    // The mirrored half extends leftward from its origin, so it hangs from the platform's right
    // end.
    rightHalf.setPosition(sprite->position() + Point{Length, 0});
    wheel.setPosition(camera.toScreen(getMidXPos(), getMidYPos()));
    wheel.gfxHandleClip().showFrame(truncToInt(gearFrame + 1));
    rail.updateScreenPosition(camera);
}

void RedPlatformCollision::reset() {
    PlatformCollision::reset();
    // Has to follow the base reset, or the next roll would go on from the old place.
    xxPos = xPos;
    xVel = 0;
}

void RedPlatformCollision::lightHalf(std::optional<Direction> half) {
    steppedHalf = half;
    for (const Direction side : {LEFT, RIGHT}) {
        GameClip& arrows = (side == LEFT ? *sprite : rightHalf).gfxHandleClip();
        side == half ? arrows.playFrom(1) : arrows.showFrame(1);
    }
}

void RedPlatformCollision::roll() {
    xVel *= Friction;
    xxPos += xVel;
    // The fraction stays in xxPos. A first push gives a speed of 0.05 * 0.99 = 0.0495, which would
    // be lost for good if xPos alone were kept.
    xPos = truncToInt(xxPos);
    // Friction only shrinks the speed, so the lower limit is what brings an empty cart to rest.
    xVel = std::abs(xVel) < SlowestSpeed ? 0 : std::clamp(xVel, -TopSpeed, TopSpeed);
    if (xPos >= rail.start && xPos < rail.end) return;
    // On a rail from 100 to 200, 99.6 truncates to 99 and is set back to 100, while 200.3 becomes
    // 200. Both positions are set, so no overshoot is left in the fraction.
    xPos = xxPos = xPos < rail.start ? rail.start : rail.end;
    xVel = 0;
}

void RedPlatformCollision::turnWheel() {
    const int picture = truncToInt(gearFrame);
    gearFrame += xVel * WheelPicturesPerPixel;
    if (truncToInt(gearFrame) != picture && isInsideScreen()) SoundSystem::PlaySound("red_platform");
    if (gearFrame > WheelPictures) gearFrame -= WheelPictures;
    if (gearFrame < 0) gearFrame += WheelPictures;
}
