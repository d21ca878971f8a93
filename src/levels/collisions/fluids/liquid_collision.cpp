/*
 * Draws a sea with a swaying surface and moves the hero in and out of it as its centre crosses the
 * line. The base class holds the drawing, the bubble timer and the crossing tests; water and lava
 * supply the rows, the bubbles and the effect on the hero. The first screen update cuts the line
 * into open stretches and builds their pictures. From then on update sways the surface through
 * xPos, and updateScreenPosition shifts the pictures inside windows that stay fixed to the level.
 * Height, sway and the lava flag are shared through Utils.
 */
#include "levels/collisions/fluids/liquid_collision.hpp"

#include "entities/hero.hpp"
#include "entities/particles/particles_manager.hpp"
#include "game_utils/random.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "levels/level_data.hpp"
#include "sprites/collisions/liquid_sprites.hpp"
#include "utils.hpp"

namespace {

constexpr int ColumnWidth = 32;
constexpr double SwaySpeed = 0.015;
constexpr double WaterSway = 16;
constexpr double LavaSway = 8;
// With the line at y 200 the hero goes in once its centre is below 204 and comes out above 196, so
// bobbing on the line does not splash each frame.
constexpr double SurfaceBand = 4;
/// The fill reaches this far past the right and the lower edge of the view.
constexpr Point FillOverhang{1, 8};
/// Water's bubbles start just out of sight.
constexpr double BubbleStartDepth = 4;
/// Bright just under the skin, then cooling as it deepens; below the last row the fill is the deepest red.
struct LavaRow {
    const SpriteDef* column;
    double depth;
};
constexpr LavaRow LavaRows[] = {
    {&LavaBubblesCollisionSprite, 8},
    {&LavaWarmCollisionSprite, 40},
    {&LavaDeepCollisionSprite, 72},
    {&LavaDarkCollisionSprite, 104},
};
/// A stretch's window reaches this far above the line and below it: past the waves and the deepest row.
constexpr double WindowAbove = 32;
constexpr double WindowBelow = 160;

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

bool LiquidCollision::isSurfaceInRock(double x) const {
    return isSolid(level.levelData->getTileValueAt(cellOf(x), cellOf(yPos)));
}

// Runs on the first screen update and not in the constructor, because the subclass constructors
// add the rows after the base one has finished. A row added later would get no pictures.
void LiquidCollision::cutSurface(const ScreenCamera& camera) {
    isCut = true;
    const LevelData& data = *level.levelData;
    const int row = cellOf(yPos);
    const int lastColumn = cellOf(data.END_X - 1);
    for (int column = 0; column <= lastColumn;) {
        if (isSolid(data.getTileValueAt(column, row))) {
            ++column;
            continue;
        }
        const int first = column;
        while (column <= lastColumn && !isSolid(data.getTileValueAt(column, row))) ++column;
        const double left = first * TileSize;
        const double right = column * TileSize;

        auto& window = container.emplace<Container>();
        window.clipRect = Rect(0, -WindowAbove, right - left, WindowAbove + WindowBelow);
        auto& columns = window.emplace<Container>();
        // A stretch of 96 pixels gets 3 + 2 columns. The spare ones cover the ends, since the
        // first column may start almost a whole column before the visible edge.
        const int count = truncToInt(std::min<double>(right - left, camera.WIDTH)) / ColumnWidth + 2;
        for (const Row& each : rows) {
            for (int index = 0; index < count; ++index) {
                columns.emplace<GameSprite>(*each.column).setPosition(index * ColumnWidth, each.depth);
            }
        }
        stretches.push_back({left, right, &window, &columns});
    }
}

void LiquidCollision::update() {
    swayPhase += SwaySpeed;
    // Here xPos is the sway and not a place in the level: for water it runs between -16 and 16 in
    // whole pixels, and a full swing takes about 419 frames.
    xPos = Utils.SEA_X_SHIFT = floorToInt(std::sin(swayPhase) * swayWidth);

    const Rect view = level.camera->getCameraRect();
    // The counter runs down only while the line is not below the view, because the first test ends
    // the condition early.
    if (yPos > view.bottom() || bubbleCounter-- >= 0) return;
    bubbleCounter = nextBubbleWait();
    releaseBubble(randomBetween(view.x, view.right()));
}

void LiquidCollision::updateScreenPosition(const ScreenCamera& camera) {
    if (!isCut) cutSurface(camera);
    const double viewLeft = camera.xPos();
    for (const Stretch& stretch : stretches) {
        stretch.window->visible = stretch.right > viewLeft && stretch.left < viewLeft + camera.WIDTH;
        if (!stretch.window->visible) continue;
        stretch.window->setPosition(camera.toScreen(stretch.left, yPos));
        // Picks the last column that starts at or before the visible edge. With the view at 100,
        // the stretch at 64 and a sway of 10, 90 / 32 gives column 2, which starts at 74 in the
        // level and so 10 pixels into the window. The pattern keeps its place in the level while
        // the sprites follow the view.
        const int firstColumn = floorToInt((std::max(viewLeft, stretch.left) - xPos) / ColumnWidth);
        stretch.columns->setPosition(xPos + firstColumn * ColumnWidth - stretch.left, 0);
    }

    // If the view is 270 high and the line is 200 down the screen, the fill starts at 200 and is
    // 70 + 8 high.
    const double depthInView = camera.HEIGHT - camera.toScreen(0, yPos).y;
    back_tile.visible = depthInView >= 0;
    if (!back_tile.visible) return;
    back_tile.y = camera.HEIGHT - depthInView;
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
    : LiquidCollision(level, surfaceY, "lavaDeepFill"_sprites, LavaSway) {
    Utils.IS_LAVA = true;
    for (const LavaRow& row : LavaRows) addRow(*row.column, row.depth);
    // Added last, so that the surface is drawn in front of the deeper rows.
    addRow(LavaCollisionSprite, 0);
}

void LavaCollision::checkEntitiesCollision() {
    const Hero& hero = level.hero();
    // Once in, the hero is burned on each check, also within the band, until its centre is above
    // it.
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
    // Raised second, so that it ends up in front of the lava.
    if (uncovered) uncovered->bringToFront();
}

void LavaCollision::releaseBubble(double x) {
    // A bubble bursts only on open lava, not in the rock that covers the rest of its line.
    if (isSurfaceInRock(x)) return;
    level.topParticlesManager->pushParticle(LavaSurfaceBubbleParticleSprite, {.at = {x, yPos}});
    setOnTop();
}

void LavaCollision::burnHero() {
    Hero& hero = level.hero();
    hero.hurt(hero.centre().x, hero.yPos + hero.HEIGHT);
}
