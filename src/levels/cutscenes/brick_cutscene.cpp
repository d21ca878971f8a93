/*
 * Queues timed steps that lay or burst bricks one after another, with a beat before each, the
 * first included.
 */
#include "levels/cutscenes/brick_cutscene.hpp"

#include "levels/collisions/blocks/block_collision.hpp"
#include "levels/collisions/collisions_manager.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"

void BrickCutscene::layBricks(std::span<const Point> places, TileValue cell, BrickStuff stuff) {
    for (const Point place : places) {
        wait(BrickBeat);
        then([this, place, cell, stuff] {
            level.collisionsManager->collisions.emplace<SmallBrickCollision>(level, place.x, place.y, cell, stuff);
            SoundSystem::PlaySound("brick_created");
        });
    }
}

void BrickCutscene::burstBricks(std::span<const Point> places) {
    for (const Point place : places) {
        wait(BrickBeat);
        // This search runs while the steps are being queued, so it finds just the bricks that
        // exist by then. A place without one still costs its beat.
        for (SmallBrickCollision* brick : level.collisionsManager->collisions.all<SmallBrickCollision>()) {
            if (brick->position() == place) burst(brick);
        }
    }
}

void BrickCutscene::burst(SmallBrickCollision* brick) {
    // The step runs later, and a handle can tell by then that the brick is gone.
    then([brick = Handle<SmallBrickCollision>(brick)] {
        if (brick && !brick->dead) brick->explode();
    });
}
