#pragma once

#include <array>
#include <optional>

#include "display/image.hpp"
#include "levels/items/butterfly_item.hpp"

/// A bottle of butterflies. The world stands still while it opens and they spiral out of the view.
class BottleItem final : public Item {
public:
    BottleItem(Level& level, double x, double y);

    void updateFreeze() override;
    void updateScreenPosition(const ScreenCamera& camera) override;

private:
    void collectedAnimation() override;
    void updateCollected() override;
    void deadAnimation() override;

    void soundCork();
    void startSpiral();
    void widenSpiral(int step);
    void finish();
    /// Where that butterfly of the spiral is, in level pixels.
    Point spiralPoint(int number) const;

    std::array<std::optional<Image>, ButterflyItem::Count> butterfly_images;
    double radius = 0;
    double radius_speed = 0.1;
    double angle = 0;
    bool hasPopped = false;
    bool hasSpiralLeft = false;
};
