/*
 * Supplies what moving things share: identity, sprite placement, view tests and the plain motion
 * step. Subclasses call integratePosition and then, if they meet the grid, collideWithTiles, which
 * reports back through the entity's own callbacks.
 */
#include "entities/entity.hpp"

#include "game_utils/random.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "levels/level_data.hpp"
#include "levels/level_physics.hpp"
#include "utils.hpp"

namespace {

constexpr double NearViewMargin = 48;
// A negative margin shrinks the view: one 320 pixels wide counts as 256 here, and as 416 with
// NearViewMargin.
constexpr double InnerViewMargin = -32;

std::uint64_t nextSerial() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

Entity::Entity(Level& level, double x, double y, Direction direction)
    : level(level), serial(nextSerial()), xPos(x), yPos(y), originalXPos(x), originalYPos(y), DIRECTION(direction) {}

Entity::~Entity() = default;

void Entity::updateScreenPosition(const ScreenCamera& camera) {
    placeSprite(camera);
    // The scale is -1 facing right, so pictures are expected to be drawn facing left.
    sprite->gfxHandle().scaleX = -sign(DIRECTION);
    sprite->updateScreenPosition();
}

void Entity::placeSprite(const ScreenCamera& camera) {
    sprite->setPosition(camera.toScreen(xPos, yPos));
}

TileValue Entity::tileAt(double dx, double dy) const {
    return level.levelData->getTileValueAt(getTileX(dx), getTileY(dy));
}

bool Entity::isInsideScreen() const {
    return isWithinView(NearViewMargin);
}

bool Entity::isInsideInnerScreen() const {
    return isWithinView(InnerViewMargin);
}

bool Entity::isWithinView(double margin) const {
    return getAABBPhysics().intersects(level.camera->getGrownRect(margin));
}

void Entity::wear(const SpriteDef& definition) {
    wear(definition, *Utils.world);
}

void Entity::wear(const SpriteDef& definition, Container& layer) {
    sprite = std::make_unique<GameSprite>(definition, layer);
}

void Entity::idle(int shortestRest, int longestRest) {
    GameClip& clip = shownClip();
    if (!clip.isComplete()) return;
    // The + 1 makes the longest rest reachable: idle(2, 5) draws 2, 3, 4 or 5 seconds.
    clip.setFrameDuration(0, shortestRest + randomInt(longestRest - shortestRest + 1));
    clip.playFrom(1);
}

void Entity::integratePosition() {
    xPos += xVel;
    yPos += yVel;
}

void Entity::collideWithTiles() {
    level.levelPhysics->collisionDetectionMap(*this);
}
