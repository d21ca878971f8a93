/*
 * Hides a change of screens by raising and lowering the opacity of one screen-sized picture,
 * counted in updates. An opaque picture sets FADE_OUT_FLAG, and once the picture is due to go over
 * the new screen the fader is removed.
 */
#include "states/fading/quad_fade.hpp"

#include "game.hpp"
#include "utils.hpp"

namespace {

constexpr double AlphaStep = 0.2;
constexpr int CoverStepFrames = 4;
constexpr int UncoverStepFrames = 3;
constexpr int HeldFrames = 2;

}  // namespace

QuadFade::QuadFade(const QuadFadeDef& def) : pace(def.pace), fader(def.picture) {
    fader.setSize(Utils.WIDTH, Utils.HEIGHT);
    container.addChild(fader);
    container.setScale(Utils.GFX_SCALE);
}

void QuadFade::enterState(Game& game) {
    delayCounter = 0;
    // Only a gradual covering starts clear. A Flash is opaque already, so cover reports true on
    // its first update.
    fader.setAlpha(game.fadingOut() && pace == FadePace::Gradual ? 0 : 1);
    Utils.rootMovie->addChild(container);
}

void QuadFade::updateState(Game& game) {
    container.bringToFront();
    if (game.fadingOut()) {
        if (cover()) game.FADE_OUT_FLAG = true;
    } else if (uncover()) {
        game.removeFader();
    }
}

void QuadFade::exitState(Game& /*game*/) {
    container.removeFromParent();
}

bool QuadFade::cover() {
    if (++alphaCounter >= CoverStepFrames) {
        alphaCounter = 0;
        fader.setAlpha(fader.alpha() + AlphaStep);
    }
    return fader.alpha() >= 1;
}

bool QuadFade::uncover() {
    // Two held updates and six steps of three make 20 for a gradual fade, as long as its covering.
    if (delayCounter++ < HeldFrames) return false;
    if (pace == FadePace::Flash) return true;

    // Five steps down leave a trace of opacity, so it takes a sixth. The screens' timings count on that.
    if (++alphaCounter >= UncoverStepFrames) {
        alphaCounter = 0;
        fader.setAlpha(fader.alpha() - AlphaStep);
    }
    return fader.alpha() <= 0;
}
