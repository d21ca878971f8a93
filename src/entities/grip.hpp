#pragma once

/// How much of the cat's effort reaches the ground. It takes hold slowly at the start of a run, on ice and in mud.
class Grip {
public:
    /// A frame of pushing forward. Returns whether the paws are still slipping.
    bool takeHold(bool slippery);
    /// A frame of rest.
    void relax(bool slippery);
    /// Goes back to the foot of the ramp.
    void restart() { ground_friction_tick = 0; }

    /// From 0 to 1.
    double ground_friction = 0;

private:
    /// Seconds along the ramp.
    double ground_friction_tick = 0;
};
