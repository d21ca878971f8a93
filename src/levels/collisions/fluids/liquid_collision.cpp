#include "levels/collisions/fluids/liquid_collision.hpp"

#include "entities/hero.hpp"
#include "entities/particles/particles_manager.hpp"
#include "game_utils/random.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "sprites/collisions/liquid_sprites.hpp"
#include "utils.hpp"

namespace {

constexpr int ColumnWidth = 32;
constexpr double SwaySpeed = 0.015;
constexpr double WaterSway = 16;
constexpr double LavaSway = 8;
constexpr double SurfaceBand = 4;
/// The fill reaches this far past the right and the lower edge of the view.
constexpr Point FillOverhang{1, 8};
/// Water's bubbles start just out of sight.
constexpr double BubbleStartDepth = 4;
constexpr double LavaRowDepths[] = {8, 40, 72, 104};

int firstBubbleWait() {
    return randomInt(4) * FramesPerSecond;
}

int nextBubbleWait() {
    return FramesPerSecond / 2 + randomInt(3) * FramesPerSecond;
}

}  // namespace

LiquidCollision::LiquidCollision(Level& level, double surfaceY, const Frame& fill, double swayWidth)
    : Collision(level, 0, surfaceY), back_tile(fill), swayWidth(swayWidth), bubbleCounter(firstBubbleWait()) {
    Utils.topWorld->addChild(container);
    Utils.backWorld->addChild(back_tile);
    Utils.SEA_LEVEL = truncToInt(surfaceY);
}

void LiquidCollision::addRow(const SpriteDef& column, double depth) {
    for (int index = 0; index < Utils.WIDTH / ColumnWidth + 2; ++index) {
        container.emplace<GameSprite>(column).setPosition(index * ColumnWidth, depth);
    }
}

void LiquidCollision::update() {
    swayPhase += SwaySpeed;
    xPos = Utils.SEA_X_SHIFT = floorToInt(std::sin(swayPhase) * swayWidth);

    const Rect view = level.camera->getCameraRect();
    if (yPos > view.bottom() || bubbleCounter-- >= 0) return;
    bubbleCounter = nextBubbleWait();
    releaseBubble(randomBetween(view.x, view.right()));
}

void LiquidCollision::updateScreenPosition(const ScreenCamera& camera) {
    const int firstColumn = floorToInt((camera.xPos() - xPos) / ColumnWidth);
    container.setPosition(camera.toScreen(xPos + firstColumn * ColumnWidth, yPos));

    const double depthInView = camera.HEIGHT - container.y;
    back_tile.visible = depthInView >= 0;
    if (!back_tile.visible) return;
    back_tile.y = container.y;
    back_tile.setSize(camera.WIDTH + FillOverhang.x, depthInView + FillOverhang.y);
    back_tile.sendToBack();
}

bool LiquidCollision::isHeroAboveSurface() const {
    return level.hero().centre().y < yPos - SurfaceBand;
}

bool LiquidCollision::isHeroBelowSurface() const {
    return level.hero().centre().y > yPos + SurfaceBand;
}

void LiquidCollision::letHeroOut(const SpriteDef& splashKind) {
    level.hero().setOutsideWater();
    if (!level.hero().IS_IN_WATER) splash(splashKind);
}

void LiquidCollision::letHeroIn(const SpriteDef& splashKind) {
    level.hero().setInsideWater();
    splash(splashKind);
}

void LiquidCollision::splash(const SpriteDef& kind) {
    level.particlesManager->pushParticle(kind, {.at = {level.hero().centre().x, yPos}});
}

WaterCollision::WaterCollision(Level& level, double surfaceY)
    : LiquidCollision(level, surfaceY, "water_tile_5"_sprites, WaterSway) {
    addRow(WaterCollisionSprite, 0);
}

void WaterCollision::checkEntitiesCollision() {
    if (level.hero().IS_IN_WATER) {
        if (isHeroAboveSurface()) letHeroOut(SplashParticleSprite);
    } else if (isHeroBelowSurface()) {
        letHeroIn(SplashParticleSprite);
    }
}

void WaterCollision::releaseBubble(double x) {
    level.topParticlesManager->createClusterBubbles({x, level.camera->y + level.camera->HEIGHT + BubbleStartDepth});
}

LavaCollision::LavaCollision(Level& level, double surfaceY)
    : LiquidCollision(level, surfaceY, "lava_tile_7"_sprites, LavaSway) {
    Utils.IS_LAVA = true;
    for (const double depth : LavaRowDepths) addRow(LavaBubblesCollisionSprite, depth);
    addRow(LavaCollisionSprite, 0);
}

void LavaCollision::checkEntitiesCollision() {
    const Hero& hero = level.hero();
    if (hero.IS_IN_WATER) {
        isHeroAboveSurface() ? letHeroOut(SplashLavaParticleSprite) : burnHero();
    } else if (isHeroBelowSurface()) {
        // A first burn leaves the cat afloat with a chance to get out. A second one must have the last word.
        const bool isFatal = hero.stunHandler.isStunned();
        if (!isFatal) burnHero();
        letHeroIn(SplashLavaParticleSprite);
        if (isFatal) burnHero();
    }
}

void LavaCollision::setOnTop() {
    container.bringToFront();
    if (uncovered) uncovered->bringToFront();
}

void LavaCollision::releaseBubble(double x) {
    level.topParticlesManager->pushParticle(LavaSurfaceBubbleParticleSprite, {.at = {x, yPos}});
    setOnTop();
}

void LavaCollision::burnHero() {
    Hero& hero = level.hero();
    hero.hurt(hero.centre().x, hero.yPos + hero.HEIGHT);
}
