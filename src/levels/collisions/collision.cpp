/*
 * Gives every placed object its position, its two boxes and its optional sprite. The contact box
 * is kept relative to the position, so code that moves an object changes `xPos` and `yPos` alone.
 */
#include "levels/collisions/collision.hpp"

#include "entities/hero.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "levels/level_data.hpp"
#include "sprites/game_sprite.hpp"

namespace {

constexpr double OuterMargin = 48;
// Negative, so the view's rectangle shrinks: a body that only grazes the rim does not count as
// inside.
constexpr double InnerMargin = -16;

}  // namespace

Collision::Collision(Level& level, double x, double y)
    : xPos(x), yPos(y), level(level), originalXPos(x), originalYPos(y) {}

Collision::Collision(Level& level, const Rect& area) : Collision(level, area.x, area.y) {
    WIDTH = area.width;
    HEIGHT = area.height;
    aabb = {0, 0, WIDTH, HEIGHT};
}

Collision::~Collision() = default;

void Collision::updateScreenPosition(const ScreenCamera& camera) {
    if (!sprite) return;
    sprite->setPosition(camera.toScreen(xPos, yPos));
    sprite->updateScreenPosition();
}

// Puts back the position alone. Size, contact box, `dead` and `active` stay as they are.
void Collision::reset() {
    xPos = originalXPos;
    yPos = originalYPos;
}

bool Collision::isInsideScreen() const {
    return isNearView(body());
}

bool Collision::isInsideInnerScreen() const {
    return body().intersects(level.camera->getGrownRect(InnerMargin));
}

void Collision::wear(const SpriteDef& definition, Container& layer) {
    sprite = std::make_unique<GameSprite>(definition, layer);
}

bool Collision::touchesHero() const {
    return getAABB().intersects(level.hero().getAABB());
}

bool Collision::isNearView(const Rect& box) const {
    return box.intersects(level.camera->getGrownRect(OuterMargin));
}

// Uses the body, not the contact box, so `WIDTH` and `HEIGHT` must be set first.
void Collision::fillCells(TileValue value) {
    level.levelData->setTileValueToArea(body(), value);
}
