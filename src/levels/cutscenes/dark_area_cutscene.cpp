/*
 * Runs the cat out of the dark by holding down a direction key for the player, one step per frame.
 * The first step measures the distance to the entrance, the second runs until the cat is there or
 * stuck, and the last lets go of the keys and ends the scene.
 */
#include "levels/cutscenes/dark_area_cutscene.hpp"

#include <algorithm>
#include <cmath>

#include "entities/hero.hpp"
#include "levels/level.hpp"

namespace {

enum Step { TakeFright, RunOut, Stop };

constexpr double RunSpeed = 3;
constexpr double RunAcceleration = 1;
/// Long enough for a running cat to brake and turn.
constexpr int PatienceFrames = 60;

}  // namespace

void DarkAreaCutscene::runStep() {
    switch (PROGRESSION) {
        case TakeFright:
            level.hero().setState(HeroState::Running);
            // Measured before the run: with the initial 0, no later distance could count as
            // nearer.
            nearest = std::abs(level.hero().centre().x - entrance_xPos);
            return advance();
        case RunOut: return runOut();
        case Stop: return stop();
    }
}

void DarkAreaCutscene::runOut() {
    Hero& hero = level.hero();
    (way == LEFT ? level.leftPressed : level.rightPressed) = true;
    hero.MAX_X_VEL = RunSpeed;
    hero.speed = RunAcceleration;
    if ((hero.centre().x - entrance_xPos) * sign(way) >= 0) return advance();

    const double distance = std::abs(hero.centre().x - entrance_xPos);
    // Compared with the best distance so far, so a cat that stands still or runs to and fro uses
    // up its patience too.
    framesWithoutProgress = distance < nearest ? 0 : framesWithoutProgress + 1;
    nearest = std::min(nearest, distance);
    if (framesWithoutProgress >= PatienceFrames) {
        // Moves the cat by the gap between its middle and the entrance, so the middle lands there
        // and not xPos.
        hero.xPos += entrance_xPos - hero.centre().x;
        advance();
    }
}

void DarkAreaCutscene::stop() {
    level.leftPressed = level.rightPressed = false;
    level.hero().xVel = 0;
    end();
}
