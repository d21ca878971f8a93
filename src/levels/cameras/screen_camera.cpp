/*
 * Computes the view in two layers: a plain corner, which behaviours, scripted areas and margins
 * adjust in turn, and a shake that is added when the corner is read for drawing. The margins bound
 * only the plain corner, so a shake may show a strip beyond them. The shake steps last, once the
 * corner is settled.
 */
#include "levels/cameras/screen_camera.hpp"

#include <algorithm>
#include <cmath>

#include "levels/cameras/behaviours/camera_behaviour.hpp"
#include "levels/level_data.hpp"
#include "utils.hpp"

ScreenCamera::ScreenCamera(const LevelData& levelData)
    : WIDTH(truncToInt(Utils.SCREEN_WIDTH * Utils.GFX_INV_SCALE)),
      HEIGHT(truncToInt(Utils.SCREEN_HEIGHT * Utils.GFX_INV_SCALE)),
      LEFT_MARGIN(levelData.LEFT_MARGIN),
      RIGHT_MARGIN(levelData.RIGHT_MARGIN),
      TOP_MARGIN(levelData.TOP_MARGIN),
      BOTTOM_MARGIN(levelData.BOTTOM_MARGIN) {}

void ScreenCamera::update() {
    if (horBehaviour) horBehaviour->updateBehaviour(*this);
    if (verBehaviour) verBehaviour->updateBehaviour(*this);
    updateAreas();
    boundariesCheck();
    shaking.update();
}

Point ScreenCamera::toScreen(double levelX, double levelY) const {
    // Rounding down keeps points just outside the left or top edge off the first pixel: -0.5
    // becomes -1, where truncation would give 0.
    return {std::floor(levelX - xPos()), std::floor(levelY - yPos())};
}

Rect ScreenCamera::getCameraRect() const {
    return getGrownRect(0);
}

Rect ScreenCamera::getCameraOuterRect() const {
    return getGrownRect(2 * TileSize);
}

Rect ScreenCamera::getGrownRect(double margin) const {
    return {xPos() - margin, yPos() - margin, WIDTH + 2 * margin, HEIGHT + 2 * margin};
}

void ScreenCamera::changeHorBehaviour(CameraBehaviour& behaviour) {
    // The slot keeps a bare pointer, so the behaviour must outlive its stay there.
    horBehaviour = &behaviour;
    behaviour.enterBehaviour(*this);
}

void ScreenCamera::changeVerBehaviour(CameraBehaviour& behaviour) {
    verBehaviour = &behaviour;
    behaviour.enterBehaviour(*this);
}

void ScreenCamera::boundariesCheck() {
    // Where the margins are closer than the view is large, the left and the top one win.
    x = std::max(LEFT_MARGIN, std::min(x, RIGHT_MARGIN - WIDTH));
    // With margins at 112 and 272 and a height of 200, y is held at 112, not 72.
    y = std::max(TOP_MARGIN, std::min(y, BOTTOM_MARGIN - HEIGHT));
}
