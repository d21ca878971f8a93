/*
 * Pushes the hero out of a fixed area along the axis on which the two boxes overlap least.
 */
#include "levels/collisions/full_area_collision.hpp"

#include "entities/hero.hpp"
#include "levels/level.hpp"

void FullAreaCollision::checkPostUpdateEntitiesCollision() {
    Hero& hero = level.hero();
    const Rect area = body();
    const Rect heroBox = hero.getAABBPhysics();
    if (!heroBox.intersects(area)) return;

    const Rect overlap = heroBox.intersection(area);
    const Rect& offsets = hero.aabbPhysics;
    // An overlap 20 wide and 4 high moves the hero vertically; equal sides move it sideways.
    if (overlap.width > overlap.height) {
        hero.yPos = heroBox.y > area.centre().y ? area.bottom() - offsets.y : area.y - offsets.bottom();
        if (!hero.IS_IN_WATER) hero.yVel = 0;
    } else {
        hero.xPos = heroBox.x < area.centre().x ? area.x - offsets.right() : area.right() - offsets.x;
    }
}
