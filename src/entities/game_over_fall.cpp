#include "entities/game_over_fall.hpp"

#include "entities/hero.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "utils.hpp"

namespace {

constexpr int StillFrames = 61;
/// Long enough for the tune to finish.
constexpr int ShortestFrames = 240;
constexpr double HopSpeed = 3;
constexpr double Gravity = 0.1;
/// The fall counts as over this far above the bottom of the view.
constexpr double BottomMargin = 64;

}  // namespace

GameOverFall::GameOverFall(Hero& hero)
    : hero(hero),
      gameOverSprite(HeroGameOverParticleSprite, *Utils.topWorld),
      gameOverYPos(hero.centre().y),
      gameOverYVel(-HopSpeed) {
    gameOverSprite.gfxHandleClip().showFrame(static_cast<int>(hero.cat()) + 1);
    gameOverSprite.visible = false;
}

void GameOverFall::update() {
    // The equality test starts the music just once.
    if (++frames == StillFrames) SoundSystem::PlayMusic("game_over");
    const bool falling = frames > StillFrames;
    hero.sprite->visible = !falling;
    gameOverSprite.visible = falling;
    if (!falling) return;

    gameOverYPos += gameOverYVel;
    // Speed starts at -3 and gains 0.1 a frame, so the hop rises 46.5 pixels in 30 frames before
    // the drop.
    gameOverYVel += Gravity;
    const ScreenCamera& camera = *hero.level.camera;
    hero.stunHandler.updateGameOver({gameOverSprite.x, std::floor(gameOverYPos - hero.HEIGHT - camera.yPos())});

    // Requiring downward speed keeps a cat that was lost near the bottom from counting as gone
    // during its hop.
    const bool gone = gameOverYVel > 0 && gameOverYPos >= camera.getCameraRect().bottom() - BottomMargin;
    if (gone && frames >= ShortestFrames) hero.level.gameOver();
}

void GameOverFall::updateScreenPosition(const ScreenCamera& camera) {
    gameOverSprite.setPosition(camera.toScreen(hero.centre().x, gameOverYPos));
    gameOverSprite.updateScreenPosition();
}
