#pragma once

#include "entities/hero.hpp"

/// The cat that creeps through holes too tight for the others.
class SmallCatHero final : public Hero {
public:
    SmallCatHero(const CatTraits& traits, Level& level, double x, double y, Direction direction);

    void update() override;

private:
    void levelCompleteAnimation() override;
    void walkingHoleAnimation();

    int framesInHole = 0;
};
