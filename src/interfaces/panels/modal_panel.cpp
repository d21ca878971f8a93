/*
 * Runs the opening and closing of a modal panel. A derived panel first registers its moving parts,
 * bodies and control groups; popUp then sends them all to their resting state, and popOut to their
 * hidden one.
 */
#include "interfaces/panels/modal_panel.hpp"

#include "display/stage.hpp"
#include "utils.hpp"

namespace {

constexpr TweenTiming PopUp{.seconds = 0.25, .easing = Easings::easeOutCubic};
constexpr TweenTiming PopOut{.seconds = 0.15};

}  // namespace

ModalPanel::ModalPanel() : tweens(Utils.rootStage->clock) {
    setScale(Utils.GFX_SCALE);
    backgroundQuad.setAlpha(0);
    addChild(backgroundQuad);
}

void ModalPanel::slideIn(Node& part, Point rest, Point out) {
    // Only the pointer is kept, so the part must live as long as the panel may move it.
    movingParts.push_back({&part, rest, out});
}

void ModalPanel::fadeWithVeil(Node& body, BodyEntrance entrance) {
    // A body that enters at once keeps its alpha, so the fade to 1 in popUp leaves an opaque one
    // as it is.
    if (entrance == BodyEntrance::FadeIn) body.setAlpha(0);
    bodies.push_back(&body);
}

void ModalPanel::lockWhileMoving(Node& controls) {
    controls.touchable = false;
    controlGroups.push_back(&controls);
}

void ModalPanel::popUp() {
    Utils.rootMovie->addChild(*this);
    startMoves(PopUp, &MovingPart::rest, Veil::Alpha, 1).then([this] {
        staying = true;
        setControlsTouchable(true);
    });
}

void ModalPanel::popOut() {
    staying = false;
    lockControls();
    startMoves(PopOut, &MovingPart::out, 0, 0).then([this] { GET_OUT_FLAG = true; });
}

void ModalPanel::setControlsTouchable(bool value) {
    for (Node* controls : controlGroups) controls->touchable = value;
}

Tween& ModalPanel::startMoves(TweenTiming timing, Point MovingPart::*target, double veilAlpha, double bodyAlpha) {
    // A pop-up that is cut short must never complete, or it would hand a closing panel back to the player.
    tweens.clear();

    Tween& fade = tweens.add(timing).fadeTo(backgroundQuad, veilAlpha);
    for (Node* body : bodies) fade.fadeTo(*body, bodyAlpha);

    // Set only after the fade has taken its timing, so positions are rounded but alphas are not.
    timing.rounded = true;
    Tween& slide = tweens.add(timing);
    for (const MovingPart& part : movingParts) slide.moveTo(*part.node, part.*target);
    return slide;
}
