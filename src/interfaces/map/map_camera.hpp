#pragma once

#include <functional>

#include "base/signal.hpp"
#include "display/touch.hpp"

/// The view of the world map. A finger drags it sideways; it glides on when let go, and springs back from either end.
/// A view shorter than the band that holds the buttons also scrolls up and down within that band, so that a finger can
/// bring every button into sight; a taller view stays put around the band's middle.
class MapCamera {
public:
    /// The view rests between these.
    static constexpr int LEFT_MARGIN = 48;
    static constexpr int RIGHT_MARGIN = 3128;
    static constexpr int TOP_MARGIN = 60;
    static constexpr int BOTTOM_MARGIN = 276;
    /// How far past a margin it can be pulled.
    static constexpr int Overshoot = 48;

    MapCamera();

    const int WIDTH;
    bool takesTouches = true;
    /// Hears where on the map a touch begins.
    std::function<void(Point)> onTap;

    /// The view's top left corner, with its shake.
    int xPos() const;
    int yPos() const;
    void setXPos(double value);
    void setYPos(double value);
    /// Brings that height of the map to the middle of a short view, as far as the band allows.
    void centreOn(double mapY);
    /// Puts a node where that point of the map is seen.
    void place(Node& node, Point mapPosition) const;

    /// Dies away by itself. An `endless` shake keeps its rhythm, so that it can be asked for in every frame.
    void shake(double power = 6, bool endless = false);
    void update();

private:
    void onTouch(const Touch& touch);
    void letGo();
    void glide();
    /// Negative past the left margin, positive past the right one.
    double overshoot() const;
    void resistOvershoot();
    void updateShake();
    /// How far down a short view can scroll; 0 for a view that holds the whole band.
    double lowestY() const;
    void keepInBand();

    double x = 0;
    double y = 0;

    bool isPressed = false;
    bool isMovingRight = false;
    /// On the screen: the finger, and the point of the map that trails it.
    Point finger;
    Point anchor;
    /// The anchor's lag during a drag, and the speed of the glide after it.
    double lag = 0;
    double lagY = 0;
    /// From 1 down to 0: how much of a drag the view follows.
    double gain = 1;

    bool isShaking = false;
    bool isJoltDue = false;
    double shakePower = 0;
    Point shakeOffset;

    Listener<Touch> touchListener;
};
