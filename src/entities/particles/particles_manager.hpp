#pragma once

#include <array>
#include <memory>

#include "base/direction.hpp"
#include "entities/particles/particle.hpp"
#include "sprites/particles/particle_sprites.hpp"

enum class SparkleColor { Yellow, Red };

/// The surface that an entity moves along.
enum class SurfaceSide { Floor, RightWall, Ceiling, LeftWall };

/// A ring of particles on one display layer, and the effects that many parts of a level share.
class ParticlesManager {
public:
    static constexpr int particlesAmount = 256;

    ParticlesManager(Level& level, Container& container) : level(level), container(container) {}

    /// Takes the next slot in turn, even if the particle there is still alive. `kind` picks the look and the motion.
    /// The result is for a last adjustment, not for keeping.
    Particle& pushParticle(const SpriteDef& kind, const ParticleLaunch& launch);
    /// The same, behind everything else on the layer.
    Particle& pushBackParticle(const SpriteDef& kind, const ParticleLaunch& launch);

    void update();
    void updateScreenPositions(const ScreenCamera& camera);
    /// How many particles have been pushed since the level began.
    int launched() const { return launches; }
    /// Keeps the reward label in front of the HUD.
    void updatePostScreenPositions();

    /// Visits the live particles, in the order of their slots.
    template <class Visit>
    void forEach(Visit visit) const {
        for (const auto& particle : particles) {
            if (particle) visit(*particle);
        }
    }

    /// Sparkles that fly apart from a point; from an offset that follows an entity; or from a point on the cat.
    void itemSparkles(SparkleColor color, Point at, int count = 4);
    void itemSparkles(SparkleColor color, const Entity& carrier, Point offset, int count = 4);
    void catSparkles(SparkleColor color, Point at, int count = 4);
    /// A mark on the rim of the entity, on the side of the blow.
    void hurtImpactParticle(const Entity& entity, Point blow);
    /// Shows a key or a bell appearing above the cat's head.
    void createUseItemParticles(const SpriteDef& item, ClipNumber appearClip);

    /// A rising wisp of smoke.
    void airParticles(Point at);
    /// A puff kicked up behind an entity, or ahead of it while it brakes.
    void groundSmokeParticles(const Entity& entity, int entitySize = 16, SurfaceSide side = SurfaceSide::Floor);
    void wallSmokeParticles(const Entity& entity);
    /// A puff on the wall that a cat at `at` has just left, now facing `direction`.
    void createWallJumpParticle(Point at, Direction direction);
    void createDust(Point at, Direction direction);
    /// A puff and the debris, which is of brick unless said otherwise.
    void createSmallBrickExplosion(Point at, bool bigCat = false, const SpriteDef& debris = ImpactParticleSprite);
    void eggExplosion(Point at);

    void createBubble(Point at);
    void createBreatheWaterBubble(Point at);
    /// Two or three, one after another.
    void createClusterBubbles(Point at);
    void createClusterRocks(Point at);
    void createDewDroplets(Point at);
    /// A backdrop leaf, of either shade and out of step with the others.
    void createLeaf(Point at, double extraSpeed);

private:
    Particle& pushSparkle(SparkleColor color, Point at, int index, int count);
    void pushBubble(Point at, int picture);
    void pushCluster(const SpriteDef& kind, Point at, double speed, int gap, int gapSpread);

    Level& level;
    Container& container;
    std::array<std::unique_ptr<Particle>, particlesAmount> particles;
    int nextSlot = 0;
    int launches = 0;
    /// Bricks throw their debris along the two diagonals in turn.
    bool debrisFallsRight = true;
};
