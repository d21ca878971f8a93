#pragma once

#include "levels/decorations/decoration.hpp"

/// A dew drop. One that hangs falls at a head pound, and grows back only out of sight.
class DewDecoration : public Decoration {
public:
    using Decoration::Decoration;

    void update() override;
    void shake() override;

private:
    bool isWithinView(double margin) const;

    bool hasDripped = false;
    int dripDelay = 0;
};

/// A chimney that puffs every second or two.
class ChimneyDecoration : public Decoration {
public:
    using Decoration::Decoration;

    void update() override;

private:
    int smokeWait = 0;
};

/// A cart of gold that glints in three places, never in the same one twice running.
class MinecartDecoration : public Decoration {
public:
    using Decoration::Decoration;

    void update() override;

private:
    int lastGlow = -1;
};

/// A shaft of light under water, which sways from side to side.
class SeaLightDecoration : public Decoration {
public:
    SeaLightDecoration(Level& level, const DecorationRecord& record);

    void update() override;

private:
    const double restingX;
    double phase;
};

/// An icicle or a crystal, which glints again after a pause of some whole seconds.
class GlintingDecoration : public Decoration {
public:
    GlintingDecoration(Level& level, const DecorationRecord& record);

    void update() override;

private:
    void pause();

    const bool isCrystal;
};
