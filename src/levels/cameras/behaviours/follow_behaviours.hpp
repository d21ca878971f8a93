#pragma once

#include "levels/cameras/behaviours/camera_behaviour.hpp"

class Hero;
class Level;

/// The base of the behaviours that follow whichever cat is in play.
class FollowBehaviour : public CameraBehaviour {
public:
    explicit FollowBehaviour(Level& level) : level(level) {}

protected:
    const Hero& hero() const;
    /// The view's x that would have the cat in the middle.
    double centredX(const ScreenCamera& camera) const;
    double centredY(const ScreenCamera& camera) const;

private:
    Level& level;
};

/// Runs ahead of the cat on the side that it is going to.
class VelShiftHorScrollBehaviour : public FollowBehaviour {
public:
    using FollowBehaviour::FollowBehaviour;

    void enterBehaviour(ScreenCamera& camera) override;
    void updateBehaviour(ScreenCamera& camera) override;

private:
    double lookAhead = 0;
    double lastHeroX = 0;
};

/// Drifts up or down at a limited speed, until the cat is `yShift` above the middle.
class CenteredVerScrollBehaviour : public FollowBehaviour {
public:
    explicit CenteredVerScrollBehaviour(Level& level, double yShift = 0) : FollowBehaviour(level), yShift(yShift) {}

    void updateBehaviour(ScreenCamera& camera) override;

private:
    double yShift;
};

/// For tall climbs: follows the cat up, sits still during jumps, and goes down only when the cat nears the bottom.
class TunnelVelShiftVerScrollBehaviour : public FollowBehaviour {
public:
    using FollowBehaviour::FollowBehaviour;

    void enterBehaviour(ScreenCamera& camera) override;
    void updateBehaviour(ScreenCamera& camera) override;

private:
    bool isMidJump() const;

    double lookAhead = 0;
    double lastHeroY = 0;
    /// The highest view since the last descent.
    double topY = 0;
    bool isGoingDown = false;
    int runningFallFrames = 0;
};

/// Keeps the cat exactly in the middle.
class CenteredHorScrollBehaviour : public FollowBehaviour {
public:
    using FollowBehaviour::FollowBehaviour;

    void updateBehaviour(ScreenCamera& camera) override;
};

/// A pan that starts from standstill and tightens on the cat. Installed again, it goes on as tight as it was.
class CenteredProgressiveHorScrollBehaviour : public FollowBehaviour {
public:
    using FollowBehaviour::FollowBehaviour;

    void updateBehaviour(ScreenCamera& camera) override;

private:
    double multiplier = 0;
};
