#pragma once

#include "display/image.hpp"

/// The pale sheet behind a panel. It covers the screen, in game pixels, and takes the touches meant for what is under
/// it.
class Veil : public Image {
public:
    static constexpr double Alpha = 0.8;

    Veil();
};
