#pragma once

#include <vector>

#include "display/container.hpp"
#include "display/tween.hpp"
#include "interfaces/panels/panel.hpp"
#include "interfaces/panels/veil.hpp"

/// What every modal panel does: a veil fades in, parts slide in from outside the screen, the controls answer while all
/// stands still, and the parts slide out again. It is laid out in game pixels, and moves while the game is stopped.
class ModalPanel : public Panel, public Container {
public:
    void popUp() override;
    void update() override {}

protected:
    enum class BodyEntrance { AtOnce, FadeIn };

    ModalPanel();

    /// The part comes from where it is now and, unless it is given another way `out`, goes back there.
    void slideIn(Node& part, Point rest) { slideIn(part, rest, part.position()); }
    void slideIn(Node& part, Point rest, Point out);
    /// The body stays in its place, and fades out with the veil.
    void fadeWithVeil(Node& body, BodyEntrance entrance);
    /// The group takes touches only while the panel stands still.
    void lockWhileMoving(Node& controls);

    bool isStaying() const { return staying; }
    void lockControls() { setControlsTouchable(false); }
    /// Slides out from wherever the parts are, and then raises `GET_OUT_FLAG`.
    void popOut();

private:
    struct MovingPart {
        Node* node;
        Point rest;
        Point out;
    };

    void setControlsTouchable(bool value);
    Tween& startMoves(TweenTiming timing, Point MovingPart::*target, double veilAlpha, double bodyAlpha);

    Veil backgroundQuad;
    std::vector<MovingPart> movingParts;
    std::vector<Node*> bodies;
    std::vector<Node*> controlGroups;
    Tweens tweens;
    bool staying = false;
};
