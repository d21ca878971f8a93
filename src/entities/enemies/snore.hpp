#pragma once

#include "utils.hpp"

/// Times the marks that rise from a sleeper. Each starts somewhere else in its breath, so that none snore in step.
class Snore {
public:
    /// One frame of sleep: returns whether a mark is due.
    bool update() {
        if (z_counter++ <= Breath) return false;
        z_counter = 0;
        return true;
    }

private:
    static constexpr int Breath = 120;

    int z_counter = -Utils.random.nextMax(Breath);
};
