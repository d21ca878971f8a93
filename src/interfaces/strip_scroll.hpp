#pragma once

/// Where a strip that is wider than its window stands: it follows a finger, glides on when it is let go, and springs
/// back from its ends.
class StripScroll {
public:
    /// The strip starts at `rightmost`, and comes to rest between the two.
    StripScroll(double leftmost, double rightmost) : leftmost(leftmost), rightmost(rightmost), xPos(rightmost) {}

    void grab(double fingerX);
    void moveFinger(double fingerX) { x_new = fingerX; }
    void letGo();
    void update();

    double position() const { return xPos; }
    /// The finger has pulled too far for a tap.
    bool isDragged() const { return dragged; }

private:
    void follow();
    void glide();

    const double leftmost;
    const double rightmost;
    double xPos;
    double xPosWhenTouched = 0;
    /// How far the strip has followed the finger, and where that is now.
    double x_key = 0;
    double x_new = 0;
    /// The gap between the two while the strip is held, and then the speed of its glide.
    double x_diff = 0;
    bool IS_PRESSED = false;
    bool dragged = false;
};
