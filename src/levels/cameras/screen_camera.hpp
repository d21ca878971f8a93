#pragma once

#include "base/geometry.hpp"
#include "base/numbers.hpp"
#include "levels/cameras/camera_shake.hpp"

class CameraBehaviour;
class LevelData;

/// The part of the level that is on screen: moved by two behaviours, kept within four margins, and then shaken.
class ScreenCamera {
public:
    static constexpr double DefaultShakePower = 6;

    explicit ScreenCamera(const LevelData& levelData);
    ScreenCamera(const ScreenCamera&) = delete;
    ScreenCamera& operator=(const ScreenCamera&) = delete;
    virtual ~ScreenCamera() = default;

    void update();

    /// The view's corner as it is drawn: in whole pixels, and with the shake.
    int xPos() const { return truncToInt(x + shaking.offset().x); }
    int yPos() const { return truncToInt(y + shaking.offset().y); }
    /// Where a point of the level is drawn, in whole pixels.
    Point toScreen(double levelX, double levelY) const;

    Rect getCameraRect() const;
    /// The view and two tiles around it.
    Rect getCameraOuterRect() const;
    /// The view grown by `margin` on every side, or shrunk by a negative one.
    Rect getGrownRect(double margin) const;

    /// See `CameraShake::start`.
    void shake(double power = DefaultShakePower, bool endless = false, int time = -1) {
        shaking.start(power, endless, time);
    }
    void horShake(double power = DefaultShakePower) { shaking.startHorizontal(power); }
    bool isShaking() const { return shaking.isShaking(); }
    double shakePower() const { return shaking.power(); }

    /// Puts a behaviour in the slot that runs first, and enters it even if it was there already.
    /// A slot owns nothing, and does not care which axis its behaviour moves.
    void changeHorBehaviour(CameraBehaviour& behaviour);
    /// The same for the slot that runs second.
    void changeVerBehaviour(CameraBehaviour& behaviour);
    bool isVerBehaviour(const CameraBehaviour& behaviour) const { return verBehaviour == &behaviour; }

    /// The view's top-left corner without the shake.
    double x = 0;
    double y = 0;

    const int WIDTH;
    const int HEIGHT;
    const int HALF_WIDTH = WIDTH / 2;
    const int HALF_HEIGHT = HEIGHT / 2;

    /// The bounds of the view, which scripts move at will. The cat is kept between the left and the right one.
    double LEFT_MARGIN;
    double RIGHT_MARGIN;
    double TOP_MARGIN;
    double BOTTOM_MARGIN;

protected:
    /// Where a scripted camera swaps behaviours and moves margins: after the view has moved, before it is bounded.
    virtual void updateAreas() {}

private:
    void boundariesCheck();

    CameraBehaviour* horBehaviour = nullptr;
    CameraBehaviour* verBehaviour = nullptr;
    CameraShake shaking;
};
