#pragma once

#include "entities/enemies/enemy.hpp"
#include "entities/particles/particles_manager.hpp"

namespace EnemyState {
/// Climbing onto a face that stood in the way. `Turning` is going round an outer corner.
inline constexpr State TurningFront{"IS_TURNING_FRONT_STATE"};
}  // namespace EnemyState

/// An enemy that follows the outline of solid ground: along floors, walls and ceilings, and round their corners.
/// Facing left it circles a block anticlockwise.
class CrawlerEnemy : public Enemy {
public:
    void update() override;
    void updateScreenPosition(const ScreenCamera& camera) override;
    void reset() override;

protected:
    /// The record's rotation picks the side that it starts on. The sprite's first clips are those of `CrawlerClip`.
    CrawlerEnemy(Level& level, const EnemyRecord& record, const SpriteDef& look);

    /// One frame of the current state.
    virtual void updateState();
    void hitAnimation() override;

    SurfaceSide side() const { return SIDE; }
    /// The step of length 1 toward the surface that it clings to.
    Point underfoot() const;
    /// The turn, in radians, that stands a picture drawn on a floor on that surface.
    double sideRotation() const;

private:
    void crawl();
    void turnCorner(Action action, Point to, SurfaceSide newSide);
    void takeStartSide();
    void updateContactBox();

    const int original_rotation;
    SurfaceSide SIDE = SurfaceSide::Floor;
};
