#pragma once

#include "display/image.hpp"
#include "entities/hero.hpp"

/// The cat with the lamp, the only one that is let into dark places.
class DarkCatHero final : public Hero {
public:
    DarkCatHero(const CatTraits& traits, Level& level, double x, double y, Direction direction);

    void update() override;
    void updateScreenPosition(const ScreenCamera& camera) override;

private:
    void leavePlay() override;
    /// Where the lamp is in the picture shown, from the cat's top-left corner.
    Point lampOffset() const;

    Image light;
    int light_counter = 0;
};
