#pragma once

#include "base/geometry.hpp"

/// The trembling of the view: an offset that dies away.
class CameraShake {
public:
    /// Throws the view about in all directions, at full power for `time` steps more than one.
    /// A caller that renews the shake in every frame passes `endless`, or the next step would never come.
    void start(double power, bool endless, int time);
    /// Bounces the view to the right and back.
    void startHorizontal(double power);
    void update();

    bool isShaking() const { return kind != Kind::None; }
    Point offset() const { return currentOffset; }
    /// How far the view is thrown now; it dies away once the shake is no longer renewed.
    double power() const { return shakePower; }

private:
    enum class Kind { None, Random, Horizontal };

    void stepRandom();
    void stepHorizontal();

    Kind kind = Kind::None;
    Point currentOffset;
    double shakePower = 0;
    /// Steps left at full power.
    int quakeTime = 0;
    /// A random shake steps in every second frame.
    bool isStepDue = false;
    double bouncePhase = 0;
};
