/*
 * Times a stun and animates its stars. `stun` starts the count, `update` advances it, blinks the
 * stars near the end and calls `unstun`, while `updateScreenPosition` keeps them at the entity.
 * Once `updateGameOver` has run, its flag stops that following, and the stars stay where the
 * caller puts them.
 */
#include "entities/stun_handler.hpp"

#include "entities/entity.hpp"
#include "entities/hero_states.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "sprites/cats/cat_sprites.hpp"
#include "utils.hpp"

namespace {

constexpr int StunFrames = 210;
constexpr int GraceFrames = 10;
/// After this the stars blink, to say that the danger is nearly over.
constexpr int SteadyFrames = 165;
constexpr int BlinkFrames = 3;

constexpr int StarPictures = 5;
constexpr double StarSpeed = 0.2;
constexpr int StarsXOffset = 1;
/// On a wall the stars stand this far off the cat's back.
constexpr double WallGap = 4;

}  // namespace

StunHandler::StunHandler(const Entity& entity, int stun_y_offset)
    : entity(entity), stun_y_offset(stun_y_offset), sprite(StunStarsSprite, *Utils.topWorld) {
    sprite.visible = false;
}

// A stun during a stun starts the full time again, and shows stars that a blink had hidden.
void StunHandler::stun() {
    IS_STUNNED = true;
    stunFrames = 0;
    showStars();
    sprite.bringToFront();
}

void StunHandler::unstun() {
    IS_STUNNED = false;
    sprite.visible = false;
}

bool StunHandler::isJustStunned() const {
    return IS_STUNNED && stunFrames < GraceFrames;
}

void StunHandler::update() {
    if (!IS_STUNNED) return;
    ++stunFrames;
    // The first switch comes at frame 168, then one every third frame up to 210. Frame 211 ends
    // the stun.
    if (stunFrames > SteadyFrames && (stunFrames - SteadyFrames) % BlinkFrames == 0) sprite.visible = !sprite.visible;
    if (stunFrames > StunFrames) unstun();
    updateFrames();
}

void StunHandler::updateScreenPosition(const ScreenCamera& camera) {
    if (UPDATE_GAME_OVER_FLAG || !IS_STUNNED) return;
    const Point centre = entity.centre();
    if (entity.isIn(HeroState::Climbing, HeroState::Drifting, HeroState::Sliding)) {
        const int towardWall = sign(entity.DIRECTION);
        // With a sign of +1 and a WIDTH of 12, the stars stand at centre.x - 16 and centre.y - 1;
        // a sign of -1 mirrors both offsets and the rotation.
        const Point stars = centre - Point{entity.WIDTH + WallGap, StarsXOffset} * towardWall;
        sprite.setPosition(camera.toScreen(stars.x, stars.y));
        sprite.rotation = 1.5 * Pi * towardWall;
    } else {
        sprite.setPosition(camera.toScreen(centre.x + StarsXOffset, entity.yPos + stun_y_offset));
        sprite.rotation = 0;
    }
}

void StunHandler::updateGameOver(Point screenPosition) {
    UPDATE_GAME_OVER_FLAG = true;
    showStars();
    sprite.setPosition(screenPosition);
    sprite.rotation = 0;
    sprite.bringToFront();
    updateFrames();
}

void StunHandler::updateFrames() {
    frame_counter += StarSpeed;
    if (frame_counter >= StarPictures) frame_counter -= StarPictures;
    // Pictures count from 1: a counter of 0 shows picture 1, and 4.8 shows 5. At 0.2 a step, each
    // picture lasts about five updates.
    sprite.gfxHandleClip().showFrame(truncToInt(frame_counter + 1));
}
