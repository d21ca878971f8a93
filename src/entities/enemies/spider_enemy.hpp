#pragma once

#include "display/image.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/glide.hpp"

/// Drops on its thread, waits, climbs back and waits again, whatever the cat does.
class SpiderEnemy final : public Enemy {
public:
    /// The position is the spider's centre. The record's width is the drop in tiles; with a height of 0 it sits out
    /// half a round first, so that two neighbours take turns.
    SpiderEnemy(Level& level, const EnemyRecord& record);

    void update() override;
    void updateScreenPosition(const ScreenCamera& camera) override;
    void reset() override;
    double getMidXPos() const override { return xPos; }

private:
    void updateGlide();
    void startGlide(double toY, Easing easing);
    void showWeb(bool shown) { spider_web_base.visible = spider_web_body.visible = shown; }
    void start();
    void hitAnimation() override;

    const int RANGE;
    const bool STARTS_FROM_TOP;
    Glide glide;
    Image spider_web_base;
    Image spider_web_body;
};
