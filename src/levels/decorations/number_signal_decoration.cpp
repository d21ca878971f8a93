/*
 * Puts up a board with a number drawn over it, both in one container on the back layer, so that
 * moving the container moves both.
 */
#include "levels/decorations/number_signal_decoration.hpp"

#include "display/image.hpp"
#include "interfaces/texts/game_text.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "utils.hpp"

namespace {

// Dropping the fraction keeps the pivot on a whole pixel: a width of 17 gives 8, not 8.5.
Point wholeCentreOf(double width, double height) {
    return {std::trunc(width / 2), std::trunc(height / 2)};
}

}  // namespace

NumberSignalDecoration::NumberSignalDecoration(Level& level, Point position, std::string_view text)
    : Decoration(level, position), text(text) {
    Image& board = sign.emplace<Image>("sign_tile_2"_sprites.frame());
    board.setPivot(wholeCentreOf(board.width(), board.height()));
    GameText& number = sign.emplace<GameText>(text, GameText::TYPE_SMALL_WHITE);
    number.setPivot(wholeCentreOf(number.WIDTH, number.HEIGHT));
    Utils.backWorld->addChild(sign);
}

// The base version would dereference `sprite`, which the constructor used here leaves null.
void NumberSignalDecoration::updateScreenPosition(const ScreenCamera& camera) {
    sign.setPosition(camera.toScreen(position.x, position.y));
}
