/*
 * Puts the cat in the mud when it touches the pool and takes it out when it leaves, and blows
 * bubbles along the surface of wider pools. The flag holdsHero ties each release to the pool that
 * did the catching.
 */
#include "levels/collisions/mud_area_collision.hpp"

#include "entities/hero.hpp"
#include "entities/particles/particles_manager.hpp"
#include "game_utils/random.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"

namespace {

constexpr int BubbleFrames = 60;
/// Pools start up to three bubbles apart, so that they do not bubble together.
constexpr int FirstBubbleDelays = 4;
constexpr double WidestStillPool = 2 * TileSize;

}  // namespace

MudAreaCollision::MudAreaCollision(Level& level, const Rect& area)
    : Collision(level, area), bubbleCounter(BubbleFrames * randomInt(FirstBubbleDelays)) {}

void MudAreaCollision::update() {
    if (WIDTH <= WidestStillPool || yPos > level.camera->getCameraRect().bottom()) return;
    // The counter is tested before it drops, so a reset to 60 gives the next bubble on the 62nd
    // counted update. It stands still while the pool is below the view.
    if (bubbleCounter-- < 0) blowBubble();
}

void MudAreaCollision::blowBubble() {
    bubbleCounter = BubbleFrames;
    // Any spot but the last one, where there is another.
    const int spots = cellOf(WIDTH) - 1;
    // With five tiles there are 4 spots; after spot 1 the sum is 2, 3 or 4, which wraps to 2, 3 or
    // 0. The width check in update keeps out pools of one or two tiles, which would leave no range
    // to draw from.
    lastBubbleSpot = (lastBubbleSpot + 1 + randomInt(spots - 1)) % spots;
    const Point spot{xPos + (lastBubbleSpot + 1) * TileSize, yPos + 1};
    level.topParticlesManager->pushParticle(MudSurfaceBubbleParticleSprite, {.at = spot, .limit = yPos});
}

void MudAreaCollision::checkEntitiesCollision() {
    Hero& hero = level.hero();
    const bool isInside = hero.getAABBPhysics().intersects(getAABB());
    if (isInside && !hero.IS_IN_MUD) {
        SoundSystem::PlaySound("mud");
        hero.setOnMud(yPos);
        holdsHero = true;
    } else if (!isInside && hero.IS_IN_MUD && holdsHero) {
        releaseHero();
    }
}

// An inactive pool must not keep its hold on the cat.
void MudAreaCollision::deactivate() {
    Collision::deactivate();
    if (holdsHero) releaseHero();
}

void MudAreaCollision::releaseHero() {
    level.hero().setOutsideMud();
    holdsHero = false;
}
