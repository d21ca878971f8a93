#include "levels/cameras/behaviours/follow_behaviours.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "entities/hero.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "levels/level_numbers.hpp"
#include "levels/tile_value.hpp"
#include "utils.hpp"

namespace {

/// The look-ahead grows by this share of the cat's way, up to that share of the view.
constexpr double LookAheadGain = 0.75;
constexpr double LookAheadShare = 0.15;
/// How many times faster than the cat the view may move.
constexpr double CatchUpFactor = 2;
/// A cat that stands still counts as this fast, so that the view still settles.
constexpr double SlowestHeroSpeed = 1;

constexpr double CentringSpeed = 3;
constexpr double FinalLevelCentringSpeed = 6;

constexpr double DescentZoneHeight = 32;
/// A running fall is the second half of a jump until it has lasted this long.
constexpr int JumpFallFrames = 20;

constexpr double TighteningPerFrame = 0.005;

double limited(double value, double limit) {
    return std::clamp(value, -limit, limit);
}

/// A whole number of tiles.
double maxLookAhead(int viewSize) {
    return roundToInt(viewSize * LookAheadShare / TileSize) * TileSize;
}

}  // namespace

const Hero& FollowBehaviour::hero() const {
    return level.hero();
}

double FollowBehaviour::centredX(const ScreenCamera& camera) const {
    return hero().getMidXPos() - camera.HALF_WIDTH;
}

double FollowBehaviour::centredY(const ScreenCamera& camera) const {
    return hero().getMidYPos() - camera.HALF_HEIGHT;
}

void VelShiftHorScrollBehaviour::enterBehaviour(ScreenCamera& camera) {
    lookAhead = maxLookAhead(camera.WIDTH);
    lastHeroX = hero().getMidXPos();
}

void VelShiftHorScrollBehaviour::updateBehaviour(ScreenCamera& camera) {
    const double heroX = hero().getMidXPos();
    const double step = heroX - std::exchange(lastHeroX, heroX);
    // Bouncing off a wall is no change of mind.
    if (!hero().isIn(HeroState::HeadPound)) lookAhead += step * LookAheadGain;
    lookAhead = limited(lookAhead, maxLookAhead(camera.WIDTH));

    const double heroSpeed = std::max(std::abs(hero().xVel), SlowestHeroSpeed);
    camera.x += limited(centredX(camera) + lookAhead - camera.x, CatchUpFactor * heroSpeed);
}

void CenteredVerScrollBehaviour::updateBehaviour(ScreenCamera& camera) {
    const double speed = Utils.CurrentLevel == FinalLevel ? FinalLevelCentringSpeed : CentringSpeed;
    camera.y += limited(centredY(camera) + yShift - camera.y, speed);
}

void TunnelVelShiftVerScrollBehaviour::enterBehaviour(ScreenCamera& camera) {
    lookAhead = 0;
    lastHeroY = hero().getMidYPos();
    topY = camera.y;
    isGoingDown = false;
    runningFallFrames = 0;
}

void TunnelVelShiftVerScrollBehaviour::updateBehaviour(ScreenCamera& camera) {
    const double heroY = hero().getMidYPos();
    const double step = heroY - std::exchange(lastHeroY, heroY);
    const bool hasRisen = step < 0;
    if (heroY > camera.y + camera.HEIGHT - DescentZoneHeight) isGoingDown = true;
    if (hasRisen) isGoingDown = false;

    if (!isMidJump()) {
        if (hasRisen || isGoingDown) lookAhead = limited(lookAhead + step * LookAheadGain, maxLookAhead(camera.HEIGHT));
        camera.y += limited(centredY(camera) + lookAhead - camera.y, CatchUpFactor * std::abs(hero().yVel));
    }
    if (!isGoingDown) camera.y = std::min(camera.y, topY);
    topY = camera.y;

    runningFallFrames = hero().isIn(HeroState::FallingRunning) ? runningFallFrames + 1 : 0;
}

bool TunnelVelShiftVerScrollBehaviour::isMidJump() const {
    return hero().isIn(HeroState::Jumping) ||
           (hero().isIn(HeroState::FallingRunning) && runningFallFrames < JumpFallFrames);
}

void CenteredHorScrollBehaviour::updateBehaviour(ScreenCamera& camera) {
    camera.x = centredX(camera);
}

void CenteredProgressiveHorScrollBehaviour::updateBehaviour(ScreenCamera& camera) {
    camera.x += truncToInt((centredX(camera) - camera.xPos()) * multiplier);
    multiplier = std::min(multiplier + TighteningPerFrame, 1.0);
}
