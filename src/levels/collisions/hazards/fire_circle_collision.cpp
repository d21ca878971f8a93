/*
 * Turns a bar of fireballs around a hub and hurts the hero where an outer ball touches it. The
 * bar's length and starting angle come from layout markers near the hub, read once in the
 * constructor. update moves the angle and starts the flares; the contact test and the drawing both
 * get the balls' places from ballPosition, so they agree.
 */
#include "levels/collisions/hazards/fire_circle_collision.hpp"

#include "entities/hero.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/collisions/orbit.hpp"
#include "levels/level.hpp"
#include "sprites/collisions/hazard_sprites.hpp"
#include "utils.hpp"

namespace {

constexpr double HubRadius = 8;
constexpr double BallRadius = 4;
constexpr double BallSpacing = 10;
/// The balls on and next to the hub are harmless, so that the cat can stand there.
constexpr int FirstBurningBall = 2;
constexpr double TurnSpeed = 0.025;
/// A flare runs outward along the bar, and the next one starts after a pause.
constexpr int FlareFramesPerBall = 5;
constexpr int FlarePauseFrames = 60;

// Takes half the width of a ray marker whose box, centred on its position, overlaps the hub. The
// last match wins, and no match gives 0.
double findRadius(const LayoutClip& layout, Point hub) {
    double radius = 0;
    for (const LayoutSymbol& marker : layout.children) {
        const Rect ray = marker.box().moved(-marker.width / 2, -marker.height / 2);
        if (marker.symbolClass == "CircularRayScript" && ray.intersects(squareAround(hub, HubRadius)))
            radius = ray.width / 2;
    }
    return radius;
}

/// The bar starts on the side of the last pointer within its reach, or without one hanging down.
double findStartAngle(const LayoutClip& layout, Point hub, double radius) {
    double angle = 0;
    for (const LayoutSymbol& marker : layout.children) {
        const Point at{marker.x, marker.y};
        if (marker.symbolClass != "AiScript1" || !squareAround(hub, radius).contains(at)) continue;
        const auto [dx, dy] = at - hub;
        // The larger offset picks the side, and a tie counts as vertical. A pointer 30 to the
        // right and 10 down gives Pi / 2.
        if (std::abs(dx) > std::abs(dy)) {
            angle = dx > 0 ? Pi / 2 : -Pi / 2;
        } else {
            angle = dy > 0 ? 0 : Pi;
        }
    }
    return angle;
}

}  // namespace

FireCircleCollision::FireCircleCollision(Level& level, double x, double y, bool isClockwise)
    : Collision(level, x, y), IS_CLOCKWISE(isClockwise) {
    wear(FireBrickCollisionSprite, *Utils.topWorld);
    // A radius of 45 gives five balls, at 0, 10, 20, 30 and 40. A radius of 0 still gives the one
    // on the hub.
    const double radius = findRadius(level.levelMap, position());
    angle = findStartAngle(level.levelMap, position(), radius);
    while (ballCount() * BallSpacing <= radius) fireBallSprites.emplace_back(FireBallCollisionSprite, *Utils.topWorld);
}

void FireCircleCollision::update() {
    // Angle 0 points down and Pi / 2 right, so a growing angle turns counterclockwise on the
    // screen.
    angle += IS_CLOCKWISE ? -TurnSpeed : TurnSpeed;

    // With five balls the cycle is 85 frames and this runs from -60 to 24. The balls flare at 0,
    // 5, 10, 15 and 20, so the index stays below the count.
    const int flareFrame = ++age % (FlarePauseFrames + FlareFramesPerBall * ballCount()) - FlarePauseFrames;
    if (flareFrame >= 0 && flareFrame % FlareFramesPerBall == 0) {
        fireBallSprites[flareFrame / FlareFramesPerBall].gfxHandleClip().playFrom(1);
    }
}

void FireCircleCollision::checkEntitiesCollision() {
    Hero& hero = level.hero();
    for (int index = FirstBurningBall; index < ballCount(); ++index) {
        const Point ball = ballPosition(index);
        if (hero.getAABB().intersects(squareAround(ball, BallRadius))) hero.hurt(ball.x, ball.y);
    }
}

void FireCircleCollision::updateScreenPosition(const ScreenCamera& camera) {
    Collision::updateScreenPosition(camera);
    for (int index = 0; index < ballCount(); ++index) {
        const Point ball = ballPosition(index);
        fireBallSprites[index].setPosition(camera.toScreen(ball.x, ball.y));
    }
}

Point FireCircleCollision::ballPosition(int index) const {
    return position() + orbitDirection(angle) * (index * BallSpacing);
}
