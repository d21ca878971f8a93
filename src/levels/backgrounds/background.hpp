#pragma once

#include <vector>

#include "entities/particles/particles_manager.hpp"
#include "levels/backgrounds/sky.hpp"

class BackgroundElement;

/// A level's backdrop: the sky, a far and a near layer of pictures, and the weather between the two.
class Background {
public:
    Background(Level& level, const WorldBackdrop& world);

    void update();
    void updateScreenPosition(const ScreenCamera& camera);
    /// A head pound.
    void shake();

    const ParticlesManager& particles() const { return particlesManager; }

private:
    /// A box whose top edge gives off the weather.
    struct ParticleArea {
        Rect aabb;
        /// Counts up from below zero to the next emission.
        int counter;

        Point randomSpot() const;
    };

    void emitFrom(ParticleArea& area);
    void emitRockfall(ParticleArea& area);
    void dropRocks(double x, int cluster);

    Level& level;
    const WorldBackdrop world;

    Sky sky{world};
    Container farLayer;
    Container weatherLayer;
    Container nearLayer;

    /// The only elements that change: a backdrop may have thousands of the others.
    std::vector<BackgroundElement*> lights;
    std::vector<ParticleArea> particlesArea;
    ParticlesManager particlesManager{level, weatherLayer};
};
