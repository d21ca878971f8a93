#pragma once

#include "entities/particles/particle_launch.hpp"
#include "sprites/game_sprite.hpp"

class Entity;
class Level;
class ScreenCamera;

/// One short-lived effect: a sprite that moves by its velocity, and then by the rule of its kind.
class Particle {
public:
    using Rule = void (*)(Particle&);

    Particle(Level& level, const SpriteDef& kind, const ParticleLaunch& launch);

    void update();
    void updateScreenPosition(const ScreenCamera& camera);

    /// Makes the launch point an offset from the entity. If the entity goes, the particle stays where it last was.
    void setEntity(const Entity& carrier);

    GameClip& clip() const { return sprite.gfxHandleClip(); }

    /// Counts one step of blinking: the sprite is switched on or off every `period` calls, and the last switch ends it.
    void blink(int period, int flips);

    Level& level;
    GameSprite sprite;
    const ParticleLaunch launch;
    Rule rule;

    Point position;
    Point velocity;
    /// What a sway or a bob is centred on. It starts at the launch point.
    Point origin;
    double phase;

    /// 1 during the first step.
    int age = 0;
    /// Steps counted by a rule for its own ends.
    int timer = 0;
    /// Whether the rule has thrown its spray or made its sound already.
    bool hasFired = false;
    bool dead = false;

private:
    int blinkSteps = 0;
    Handle<const Entity> entity;
    /// Set for as long as the particle lives, once it has been given an entity.
    std::optional<Point> entityPosition;
};
