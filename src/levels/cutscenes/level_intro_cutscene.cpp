/*
 * Walks the cat in through the ordinary controls: the level's right key is held and the cat's
 * velocity limit and speed are set until it nears its start spot, where it is snapped into place.
 * Each call of runStep() runs the one step that PROGRESSION picks. The constructor empties two
 * tiles at the doorway and the last step writes them back, so the layout stays altered while the
 * cutscene runs.
 */
#include "levels/cutscenes/level_intro_cutscene.hpp"

#include "entities/hero.hpp"
#include "levels/collisions/collisions_manager.hpp"
#include "levels/level.hpp"
#include "levels/level_data.hpp"

namespace {

enum Step { WaitOutside, RunIn, Brake, StrikePose, AwaitPoseEnd };

constexpr int DistanceFromExit = 24;
constexpr int WaitFrames = 60;
constexpr double RunSpeed = 3;
constexpr double RunAcceleration = 1;
constexpr double BrakingDistance = 16;
constexpr double RestingSpeed = 0.1;

}  // namespace

LevelIntroCutscene::LevelIntroCutscene(Level& level) : Cutscene(level) {
    Hero& hero = level.hero();
    hero.beginWalkIn();
    hero.xPos = level.collisionsManager->getExitCollisionXPos() - DistanceFromExit;

    doorwayColumn = cellOf(hero.centre().x);
    doorwayRow = cellOf(hero.centre().y);
    // Counts on a copy, since awaitPoseEnd() needs the untouched doorwayColumn to write the same
    // cells back: with 3 there, columns 3 and 4 are emptied and later restored.
    for (int column = doorwayColumn; TileValue & kept : doorwayTiles) {
        kept = level.levelData->getTileValueAt(column, doorwayRow);
        level.levelData->setTileValueAt(column++, doorwayRow, TileValue::Empty);
    }
}

void LevelIntroCutscene::runStep() {
    switch (PROGRESSION) {
        case WaitOutside: return waitOutside();
        case RunIn: return runIn();
        case Brake: return brake();
        case StrikePose: return strikePose();
        case AwaitPoseEnd: return awaitPoseEnd();
    }
}

void LevelIntroCutscene::waitOutside() {
    if (stepFrames <= WaitFrames) return;
    level.hero().setState(HeroState::Running);
    advance();
}

void LevelIntroCutscene::runIn() {
    Hero& hero = level.hero();
    level.rightPressed = true;
    hero.MAX_X_VEL = RunSpeed;
    hero.speed = RunAcceleration;
    // With a start spot at x 100, braking begins once the cat has reached 84.
    if (hero.xPos < hero.originalXPos - BrakingDistance) return;
    hero.setState(HeroState::Braking);
    advance();
}

void LevelIntroCutscene::brake() {
    Hero& hero = level.hero();
    // After a short run-up the cat comes to rest early, and must not be left waiting there.
    if (hero.xPos < hero.originalXPos && hero.xVel > RestingSpeed) return;
    level.rightPressed = false;
    // Ends on the exact start spot, whether the cat stopped short of it or ran over it.
    hero.xPos = hero.originalXPos;
    hero.xVel = 0;
    advance();
}

void LevelIntroCutscene::strikePose() {
    level.hero().DIRECTION = RIGHT;
    level.hero().setState(HeroState::LevelStart);
    advance();
}

void LevelIntroCutscene::awaitPoseEnd() {
    if (level.hero().isIn(HeroState::LevelStart)) return;
    for (int column = doorwayColumn; const TileValue kept : doorwayTiles) {
        level.levelData->setTileValueAt(column++, doorwayRow, kept);
    }
    end();
}
