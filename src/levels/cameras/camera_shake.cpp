/*
 * Turns a starting power into an offset that is set anew at each step and shrinks by a constant
 * factor, until too weak a power resets the whole shake, offset included.
 */
#include "levels/cameras/camera_shake.hpp"

#include <cmath>

#include "game_utils/random.hpp"

namespace {

constexpr double Decay = 0.85;
constexpr double WeakestPower = 1;
constexpr double BouncePhaseStep = 0.5;

}  // namespace

void CameraShake::start(double power, bool endless, int time) {
    kind = Kind::Random;
    shakePower = power;
    quakeTime = time;
    if (!endless) isStepDue = false;
}

void CameraShake::startHorizontal(double power) {
    kind = Kind::Horizontal;
    shakePower = power;
    isStepDue = false;
    bouncePhase = 0;
}

void CameraShake::update() {
    if (kind == Kind::None) return;
    if (kind == Kind::Horizontal) {
        stepHorizontal();
    } else {
        // After a fresh start the first update only arms the step, and the second takes it.
        isStepDue = !isStepDue;
        if (isStepDue) return;
        stepRandom();
    }
    if (std::abs(shakePower) < WeakestPower) *this = {};
}

void CameraShake::stepRandom() {
    const double angle = randomAngle();
    currentOffset = Point{std::sin(angle), std::cos(angle)} * shakePower;
    // With power 6 and time -1 the decay begins at once, and the twelfth step leaves about 0.85,
    // which ends the shake.
    if (quakeTime-- < 0) shakePower *= Decay;
}

void CameraShake::stepHorizontal() {
    bouncePhase += BouncePhaseStep;
    currentOffset.x = std::abs(std::sin(bouncePhase)) * shakePower;
    shakePower *= Decay;
}
