/*
 * Holds what the shows of the secret levels share: steps that walk the cat to a spot, the placing
 * of prizes, and the walls around the view. The walk works by holding the level's right key from
 * within a step. lockView() overwrites the camera's side margins, and unlockView() restores them
 * from the level's data.
 */
#include "levels/cutscenes/minigame_cutscene.hpp"

#include <algorithm>

#include "entities/hero.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/items/coins.hpp"
#include "levels/items/collectibles.hpp"
#include "levels/items/items_manager.hpp"
#include "levels/level.hpp"
#include "levels/level_data.hpp"

void MinigameCutscene::walkHeroTo(double centreX, bool untilStanding) {
    walkHero(centreX, untilStanding, false);
}

void MinigameCutscene::walkHeroPast(double centreX) {
    walkHero(centreX, false, true);
}

void MinigameCutscene::walkHero(double centreX, bool untilStanding, bool past) {
    until([this, centreX, untilStanding, past] {
        Hero& hero = level.hero();
        // Also releases the key in the frame that reaches the spot. With the centre exactly on
        // 440, walkHeroTo(440) stops while walkHeroPast(440) presses on.
        level.rightPressed = past ? hero.centre().x <= centreX : hero.centre().x < centreX;
        if (level.rightPressed) return false;
        hero.xPos = centreX - hero.WIDTH * 0.5;
        hero.xVel = 0;
        return !untilStanding || hero.isIn(HeroState::Standing);
    });
}

Item& MinigameCutscene::placePrize(bool isBell, double x, double y) const {
    SlotList<Item>& items = level.itemsManager->items;
    if (isBell) return items.emplace<BellItem>(level, x, y, 0);
    return items.emplace<CoinItem>(level, x, y);
}

void lockView(Level& level) {
    ScreenCamera& camera = *level.camera;
    camera.LEFT_MARGIN = truncToInt(camera.x);
    camera.RIGHT_MARGIN = camera.LEFT_MARGIN + camera.WIDTH;
}

void lockView(Level& level, double left, double right) {
    lockView(level);
    ScreenCamera& camera = *level.camera;
    // Margins of 100 and 420 with a field from 80 to 500 become 80 and 500.
    camera.LEFT_MARGIN = std::min(camera.LEFT_MARGIN, left);
    camera.RIGHT_MARGIN = std::max(camera.RIGHT_MARGIN, right);
}

void unlockView(Level& level) {
    level.camera->LEFT_MARGIN = level.levelData->LEFT_MARGIN;
    level.camera->RIGHT_MARGIN = level.levelData->RIGHT_MARGIN;
}
