#include "entities/grip.hpp"

#include <algorithm>

#include "base/easings.hpp"
#include "base/numbers.hpp"

namespace {

double rampSeconds(bool slippery) {
    return slippery ? 0.6 : 0.2;
}

}  // namespace

bool Grip::takeHold(bool slippery) {
    const double ramp = rampSeconds(slippery);
    ground_friction_tick = std::min(ground_friction_tick + TIME_PER_FRAME, ramp);
    ground_friction = Easings::easeInQuart(ground_friction_tick, 0, 1, ramp);
    return ground_friction_tick < ramp;
}

void Grip::relax(bool slippery) {
    // The ramp gets shorter when the cat slides off ice; beyond its end the grip would push the cat backward.
    const double ramp = rampSeconds(slippery);
    ground_friction_tick = std::clamp(ground_friction_tick - TIME_PER_FRAME, 0.0, ramp);
    ground_friction = Easings::easeInQuart(ground_friction_tick, 1, -1, ramp);
}
