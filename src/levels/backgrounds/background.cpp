/*
 * Builds the backdrop from the level's layout, then runs its weather and moves its layers with the
 * camera. Symbols become either particle areas or elements of the far or near layer. Each update
 * advances the lights, lets each area emit when its counter allows, and then moves the particles.
 * `shake` drops loose things into view by a separate setting, whatever the weather.
 */
#include "levels/backgrounds/background.hpp"

#include "game_utils/random.hpp"
#include "levels/backgrounds/backdrop_symbols.hpp"
#include "levels/backgrounds/elements/background_element.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "utils.hpp"

namespace {

constexpr double FarParallax = 0.8;
/// Areas start up to this many frames out of step.
constexpr int AreaStartSpread = 30;
// The counter restarts at 0 and is held back through 7, so an area gives off an ember on every
// ninth update.
constexpr int EmberWait = 7;
constexpr int ClustersPerFall = 4;
constexpr int RockfallShakeTime = 60;

/// Two clusters go to each half of the view.
double clusterX(const ScreenCamera& camera, int cluster) {
    // Clusters 0 and 1 fall in the left half, 2 and 3 in the right.
    const int half = cluster / 2;
    return camera.xPos() + (half + randomUnit()) * camera.HALF_WIDTH;
}

}  // namespace

Point Background::ParticleArea::randomSpot() const {
    return {randomBetween(aabb.x, aabb.right()), aabb.y};
}

Background::Background(Level& level, const WorldBackdrop& world) : level(level), world(world) {
    // The order of adding is the drawing order, from the back to the front.
    for (Container* layer : std::initializer_list<Container*>{&sky, &farLayer, &weatherLayer, &nearLayer}) {
        layer->touchable = false;
        Utils.backgroundWorld->addChild(*layer);
    }

    for (const LayoutSymbol& symbol : level.levelMap.children) {
        if (symbol.symbolClass == ParticlesAreaSymbol) {
            const Rect box{std::trunc(symbol.x), std::trunc(symbol.y), std::trunc(symbol.width),
                           std::trunc(symbol.height)};
            // The box is cut to whole pixels, and the random negative start keeps areas from
            // emitting together.
            particlesArea.push_back({box, -randomInt(AreaStartSpread)});
        } else if (const BackdropSymbol* kind = findBackdropSymbol(symbol.symbolClass)) {
            Container& layer = kind->layer == BackdropSymbol::Layer::Far ? farLayer : nearLayer;
            auto& element = layer.emplace<BackgroundElement>(*kind, symbol);
            // The layer holds the element; `lights` merely points to it.
            if (element.flickers()) lights.push_back(&element);
        }
    }
}

void Background::update() {
    for (BackgroundElement* light : lights) light->update();
    for (ParticleArea& area : particlesArea) emitFrom(area);
    particlesManager.update();
    sky.update();
}

void Background::updateScreenPosition(const ScreenCamera& camera) {
    const Point origin = camera.toScreen(0, 0);
    // Only the sideways movement is slowed, so the far layer keeps its height against the near
    // one.
    farLayer.setPosition(truncToInt(origin.x * FarParallax), origin.y);
    nearLayer.setPosition(origin);
    particlesManager.updateScreenPositions(camera);
}

void Background::emitFrom(ParticleArea& area) {
    using enum WorldBackdrop::Weather;
    if (world.weather == Calm) return;
    if (world.weather == Rockfall) return emitRockfall(area);
    if (area.counter++ <= (world.weather == Embers ? EmberWait : 0)) return;

    // A counter of -5 holds back six updates, -5 to 0, and the seventh emits.
    area.counter = world.weather == Embers ? 0 : -(5 + randomInt(20));
    const Point at = area.randomSpot();
    if (world.weather == Embers) {
        particlesManager.pushParticle(FireAmberBackgroundParticleSprite,
                                      {.at = {std::trunc(at.x), at.y}, .phase = randomBetween(0, Pi)});
    } else if (world.weather == Snow) {
        particlesManager.pushParticle(SnowBackgroundParticleSprite, {.at = at, .speed = 0.5 * randomInt(2)});
    } else {
        particlesManager.createLeaf(at, 0.5 * randomInt(2));
    }
}

// The test for the view comes first and cuts the condition short, so the counter stands still
// while the area is out of range.
void Background::emitRockfall(ParticleArea& area) {
    // It shakes the camera, so it waits for the player to come near.
    if (!area.aabb.intersects(level.camera->getCameraOuterRect()) || area.counter++ <= 0) return;

    // At least five seconds pass before the next fall.
    area.counter = -(5 + randomInt(2)) * FramesPerSecond;
    for (int cluster = 0; cluster < ClustersPerFall; ++cluster) dropRocks(area.randomSpot().x, cluster);
    level.camera->shake(1, false, RockfallShakeTime);
}

void Background::dropRocks(double x, int cluster) {
    // The clusters start 16, 48, 80 and 112 above the view, so they come down one after another.
    particlesManager.createClusterRocks({x, level.camera->yPos() - (32.0 * cluster + 16)});
}

void Background::shake() {
    using enum WorldBackdrop::Loose;
    const ScreenCamera& camera = *level.camera;
    const Rect view = camera.getCameraRect();

    switch (world.loose) {
        case Nothing: break;
        case Leaves:
            for (int left = 8 + randomInt(5); left > 0; --left) {
                const Point at{randomBetween(view.x, view.right()), view.y - randomBetween(16, 48)};
                particlesManager.createLeaf(at, 0.5 * randomInt(3));
            }
            break;
        case Bubbles:
            for (int cluster = 0; cluster < ClustersPerFall; ++cluster) {
                // Bubbles start below the view, each cluster 16 lower than the last: 4, 20, 36 and
                // 52. They go to the level's top particles, not to the backdrop's own.
                const Point at{clusterX(camera, cluster), view.bottom() + 16 * cluster + 4};
                level.topParticlesManager->createClusterBubbles(at);
            }
            break;
        case Rocks:
            for (int cluster = 0; cluster < ClustersPerFall; ++cluster) dropRocks(clusterX(camera, cluster), cluster);
            break;
    }
}
