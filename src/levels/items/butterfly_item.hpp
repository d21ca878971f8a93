#pragma once

#include "levels/items/item.hpp"

/// One of a bottle's five butterflies. It flutters about its spot for fifteen seconds, and then flies off.
class ButterflyItem final : public Item {
public:
    static constexpr int Count = 5;
    /// Butterflies caught since the last bottle was opened.
    static inline int CAUGHT_COUNTER = 0;

    /// Its position is its centre. `kind`, from 0, picks its wings.
    ButterflyItem(Level& level, double x, double y, int kind);

    void update() override;

private:
    void invisibleAnimation();
    void standingAnimation() override;
    void collectedAnimation() override;
    void updateStanding() override;
    void age();

    int invisible_counter = 0;
    int life_counter = 0;
    double sin_counter = 0;
    double radius;
    /// The radius is growing.
    bool GO_UP = true;
    bool CLOCKWISE;
};
