/*
 * Places two mirrored arrows near the lower corners and, once steering begins, fades them out in
 * steps until they are hidden.
 */
#include "interfaces/walk_arrows.hpp"

#include "sprites/hud/hud_sprites.hpp"
#include "utils.hpp"

namespace {

constexpr int Inset = 40;
constexpr double StartAlpha = 0.5;
constexpr double FadeStep = 0.3;
constexpr int FramesPerFadeStep = 4;

}  // namespace

WalkArrows::WalkArrows() : sxArrow(ArrowHudSprite, *this), dxArrow(ArrowHudSprite, *this) {
    sxArrow.setPosition(Inset, Utils.HEIGHT - Inset);
    dxArrow.setPosition(Utils.WIDTH - Inset, Utils.HEIGHT - Inset);
    dxArrow.scaleX = -1;
    // They take turns.
    dxArrow.gfxHandleClip().playFrom(2);
    setAlpha(StartAlpha);
}

void WalkArrows::update(bool isSteering) {
    // Once started, the count runs on even if steering stops.
    if (isSteering && fadeFrames == 0) fadeFrames = 1;
    if (fadeFrames == 0 || !visible) return;
    // The third update lowers alpha from 0.5 to 0.2; the seventh takes it below 0 and hides the
    // arrows.
    if (++fadeFrames % FramesPerFadeStep == 0) setAlpha(alpha() - FadeStep);
    visible = alpha() > 0;
}
