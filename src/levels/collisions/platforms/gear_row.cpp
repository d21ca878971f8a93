/*
 * Lays a row of gear sprites along a line given anew at each screen update.
 */
#include "levels/collisions/platforms/gear_row.hpp"

#include "levels/cameras/screen_camera.hpp"
#include "sprites/collisions/platform_sprites.hpp"
#include "sprites/game_sprite.hpp"
#include "utils.hpp"

GearRow::GearRow(int count) {
    // A count of zero or less simply makes an empty row.
    for (int index = 0; index < count; ++index) gears.emplace<GameSprite>(PlatformGearCollisionSprite);
    Utils.world->addChild(gears);
}

void GearRow::updateScreenPosition(const ScreenCamera& camera, Point first, Point step) {
    int index = 0;
    gears.forEachChild([&](Node& gear) {
        const Point at = first + step * index++;
        gear.setPosition(camera.toScreen(at.x, at.y));
    });
    // Repeated at each update, so the row also goes behind nodes added later.
    gears.sendToBack();
}
