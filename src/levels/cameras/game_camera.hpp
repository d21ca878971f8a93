#pragma once

#include "levels/cameras/behaviours/follow_behaviours.hpp"
#include "levels/cameras/screen_camera.hpp"

/// The camera of a level without a script, and the base of the scripted ones: it looks ahead of the cat.
class GameCamera : public ScreenCamera {
public:
    explicit GameCamera(Level& level);

protected:
    Level& level;

private:
    VelShiftHorScrollBehaviour defaultHorBehaviour;
    CenteredVerScrollBehaviour defaultVerBehaviour;
};
