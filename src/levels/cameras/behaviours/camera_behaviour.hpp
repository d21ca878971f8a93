#pragma once

class ScreenCamera;

/// Moves the view along one axis. It may go anywhere: the camera brings it back within the margins afterwards.
class CameraBehaviour {
public:
    virtual ~CameraBehaviour() = default;

    /// Called each time the behaviour is put in one of the camera's slots.
    virtual void enterBehaviour(ScreenCamera&) {}
    virtual void updateBehaviour(ScreenCamera& camera) = 0;
};
