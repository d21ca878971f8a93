#include "entities/helpers/seeker_helper.hpp"

#include "sprites/helpers/helper_sprites.hpp"

namespace {

/// It does not ease off as it comes near, or it would never arrive.
constexpr double LeastPull = 0.25;

}  // namespace

SeekerHelper::SeekerHelper(Level& level, const SpriteDef& look, const Trip& trip)
    : Helper(level, look, SeaRule::Skim, {.leash = 192, .ACTION_RADIUS = 240, .heroRadius = 176}), trip(trip) {
    aabb = {-10, -10, 20, 20};
    stateMachine.setRules({
        {HelperState::TargetingHero, trip.start, trip.targeting},
        {trip.targeting, End, trip.post},
        // It looks round once more before it goes back to the cat.
        {trip.post, trip.start, trip.targeting},
        {trip.post, End, HelperState::TargetingHero},
    });
    playOnEnter(trip.targeting, HelperClip::Fly);
    playOnEnter(trip.post, HelperClip::Fly);
}

bool SeekerHelper::startJob() {
    if (isDistantFromHero() || !findTarget()) return false;
    stateMachine.performAction(trip.start);
    return true;
}

void SeekerHelper::updateJob() {
    if (isIn(trip.post)) {
        ADAPT_DIRECTION = true;
        if (!startJob()) stateMachine.performAction(End);
        return;
    }
    DIRECTION = flightDirection();
    const std::optional<Point> goal = targetMiddle();
    if (!goal) return stateMachine.performAction(End);
    steerToward(*goal, LeastPull);
}
