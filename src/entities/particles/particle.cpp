/*
 * Moves one effect per step by its velocity, lets the rule of its sprite kind correct or end it,
 * and places the sprite on the screen, relative to an entity if it has one.
 */
#include "entities/particles/particle.hpp"

#include "entities/entity.hpp"
#include "entities/particles/particle_rules.hpp"
#include "levels/cameras/screen_camera.hpp"

Particle::Particle(Level& level, const SpriteDef& kind, const ParticleLaunch& launch)
    : level(level),
      sprite(kind),
      launch(launch),
      rule(findParticleRule(kind)),
      position(launch.at),
      velocity(launch.velocity),
      origin(launch.at),
      phase(launch.phase) {
    sprite.showFrame(launch.clip);
    if (launch.picture) clip().showFrame(*launch.picture);
    if (launch.mirrored) sprite.scaleX = -1;
    if (launch.upsideDown) sprite.scaleY = -1;
}

void Particle::update() {
    ++age;
    // With startsStill and a delay of 10, the first move comes at age 11.
    if (!launch.startsStill || age > launch.delay) {
        velocity = velocity * launch.friction;
        position = position + velocity;
    }
    // Runs after the move, so a rule can override the new position, while a velocity it sets
    // counts from the next step.
    if (rule) rule(*this);
}

void Particle::updateScreenPosition(const ScreenCamera& camera) {
    if (entity) entityPosition = entity->position();

    Point at = position;
    // The offset is made whole first, so that the particle does not jitter against its entity.
    if (entityPosition) at = *entityPosition + Point{std::trunc(position.x), std::trunc(position.y)};
    sprite.setPosition(camera.toScreen(at.x, at.y));
    sprite.updateScreenPosition();
}

void Particle::setEntity(const Entity& carrier) {
    entity = &carrier;
    entityPosition = carrier.position();
}

void Particle::blink(int period, int flips) {
    // A period of 3 with 7 flips switches on calls 3, 6 and so on, and ends on call 21.
    if (++blinkSteps % period == 0) sprite.visible = !sprite.visible;
    if (blinkSteps >= period * flips) dead = true;
}
