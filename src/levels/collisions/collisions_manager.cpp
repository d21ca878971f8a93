/*
 * Owns the placed objects and drives them through the frame: `update` before the cat moves,
 * `postUpdate` after it, then the screen positions. Contact tests in `update` wait until the cat's
 * start pose has been seen to begin and end. Gates, levers and lava are reached by type and, where
 * they have one, by id, so callers need no pointers to them.
 */
#include "levels/collisions/collisions_manager.hpp"

#include <utility>

#include "entities/hero.hpp"
#include "levels/collisions/collision_factory.hpp"
#include "levels/collisions/exit_collision.hpp"
#include "levels/collisions/fluids/liquid_collision.hpp"
#include "levels/collisions/gates/gate_collision.hpp"
#include "levels/collisions/gates/lever_collision.hpp"
#include "levels/collisions/tile_areas.hpp"
#include "levels/level.hpp"
#include "levels/level_data.hpp"
#include "levels/scripts_manager.hpp"

CollisionsManager::CollisionsManager(Level& level) : level(level) {
    // Areas and objects write into the grid in one pass, so that the later record wins a cell.
    for (const CollisionRecord& record : level.scriptsManager->levelCollisions) {
        // A tile area is finished once it is stamped, and gets no object.
        if (stampTileArea(*level.levelData, record)) continue;
        if (auto collision = createCollision(level, record)) collisions.add(std::move(collision));
    }
}

void CollisionsManager::postInit() {
    for (Collision& collision : collisions) collision.postInit();
}

void CollisionsManager::update() {
    ++frames;
    // Cleared before the objects run, so that a recheck asked for from now on is granted once.
    havePlatformsRechecked = false;
    // Comes before the loop, so contact tests start in the very frame in which the pose is found
    // to be over.
    followHeroPhase();
    collisions.updateEach([this](Collision& collision) {
        if (!collision.active) return;
        collision.update();
        if (heroPhase == HeroPhase::InPlay) collision.checkEntitiesCollision();
    });
}

void CollisionsManager::postUpdate() {
    collisions.updateEach([](Collision& collision) {
        if (collision.active) collision.checkPostUpdateEntitiesCollision();
    });
}

void CollisionsManager::updateScreenPositions(const ScreenCamera& camera) {
    for (Collision& collision : collisions) collision.updateScreenPosition(camera);
}

void CollisionsManager::checkHeroPlatformsCollision() {
    // The exchange stands first and sets the flag before any platform is tested. A test that leads
    // back here therefore returns at once instead of looping, and a call before play begins also
    // uses up the frame's one chance.
    if (std::exchange(havePlatformsRechecked, true) || heroPhase != HeroPhase::InPlay) return;
    for (Collision& collision : collisions) {
        if (collision.active && collision.takesOverRiders()) collision.checkEntitiesCollision();
    }
}

int CollisionsManager::getExitCollisionXPos() const {
    const auto* exit = collisions.last<ExitCollision>();
    return truncToInt(exit ? exit->xPos : level.levelData->LEFT_MARGIN);
}

void CollisionsManager::openGate(int id) {
    collisions.forEachOf<GateCollision>([id](GateCollision& gate) {
        // The search goes on after a match, so gates that share an id open together. An id that no
        // gate has does nothing.
        if (gate.ID == id) gate.openDoor();
    });
}

void CollisionsManager::closeGate(int id) {
    collisions.forEachOf<GateCollision>([id](GateCollision& gate) {
        if (gate.ID == id) gate.closeDoor();
    });
}

void CollisionsManager::lockLevers(int id) {
    collisions.forEachOf<TimedLeverCollision>([id](TimedLeverCollision& lever) {
        if (lever.ID == id) lever.lockLever();
    });
}

void CollisionsManager::setLavaOnTop() {
    collisions.forEachOf<LavaCollision>([](LavaCollision& lava) { lava.setOnTop(); });
}

void CollisionsManager::followHeroPhase() {
    const bool isPosing = level.hero().isIn(HeroState::LevelStart);
    // The phase moves forward by one step at most, since the two tests need opposite values of
    // `isPosing`. Nothing leads out of `InPlay`, so a later pose would not switch the contact
    // tests off again.
    if (heroPhase == HeroPhase::WalkingIn && isPosing) heroPhase = HeroPhase::Posing;
    if (heroPhase == HeroPhase::Posing && !isPosing) heroPhase = HeroPhase::InPlay;
}
