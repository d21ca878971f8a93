#include "levels/cutscenes/dark_area_cutscene.hpp"

#include "entities/hero.hpp"
#include "levels/level.hpp"

namespace {

enum Step { TakeFright, RunOut, Stop };

constexpr double RunSpeed = 3;
constexpr double RunAcceleration = 1;

}  // namespace

void DarkAreaCutscene::runStep() {
    switch (PROGRESSION) {
        case TakeFright: level.hero().setState(HeroState::Running); return advance();
        case RunOut: return runOut();
        case Stop: return stop();
    }
}

void DarkAreaCutscene::runOut() {
    Hero& hero = level.hero();
    (way == LEFT ? level.leftPressed : level.rightPressed) = true;
    hero.MAX_X_VEL = RunSpeed;
    hero.speed = RunAcceleration;
    if ((hero.centre().x - entrance_xPos) * sign(way) >= 0) advance();
}

void DarkAreaCutscene::stop() {
    level.leftPressed = level.rightPressed = false;
    level.hero().xVel = 0;
    end();
}
