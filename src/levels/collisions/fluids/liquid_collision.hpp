#pragma once

#include <vector>

#include "display/container.hpp"
#include "display/image.hpp"
#include "levels/collisions/collision.hpp"

/// A sea of water or lava that fills the whole level below one height.
class LiquidCollision : public Collision {
public:
    void update() override;
    void updateScreenPosition(const ScreenCamera& camera) override;

protected:
    /// `fill` is stretched behind the level, and the surface sways `swayWidth` pixels either way.
    LiquidCollision(Level& level, double surfaceY, const Frame& fill, double swayWidth);

    /// Adds a row of pictures as wide as the view, `depth` below the surface and in front of the earlier rows.
    void addRow(const SpriteDef& column, double depth) { rows.push_back({&column, depth}); }
    /// Called every second or two while the surface is not below the view.
    virtual void releaseBubble(double x) = 0;

    /// Whether rock stands through the surface line at this x, so that nothing of the liquid shows there.
    bool isSurfaceInRock(double x) const;

    // Between these two lies a narrow band in which the cat stays in, or out, as it is.
    bool isHeroAboveSurface() const;
    bool isHeroBelowSurface() const;
    /// The cat may refuse to leave, and then makes no splash.
    void letHeroOut(const SpriteDef& splashKind);
    void letHeroIn(const SpriteDef& splashKind);

    /// The surface's pictures: a window onto the rows over each stretch of open liquid.
    Container container;

private:
    struct Row {
        const SpriteDef* column;
        double depth;
    };
    /// Where the surface line is not inside rock, from the left to the right edge in level pixels.
    struct Stretch {
        double left;
        double right;
        Container* window;
        /// Follows the view by whole columns.
        Container* columns;
    };

    void splash(const SpriteDef& kind);
    /// Finds the open stretches of the surface line in the tile grid, and gives each its rows.
    void cutSurface(const ScreenCamera& camera);

    std::vector<Row> rows;
    std::vector<Stretch> stretches;
    bool isCut = false;

    Image back_tile;
    const double swayWidth;
    double swayPhase = 0;
    int bubbleCounter;
};

/// The sea that the cat swims in.
class WaterCollision : public LiquidCollision {
public:
    WaterCollision(Level& level, double surfaceY);

    void checkEntitiesCollision() override;

private:
    void releaseBubble(double x) override;
};

/// The sea that burns.
class LavaCollision : public LiquidCollision {
public:
    LavaCollision(Level& level, double surfaceY);

    void checkEntitiesCollision() override;

    /// Covers whatever has been added to the top layer since.
    void setOnTop();
    /// Exempts one picture of the top layer from being covered, for a boss that rises out of the lava.
    void stayBehind(Node& picture) { uncovered = &picture; }

private:
    void releaseBubble(double x) override;
    void burnHero();

    Handle<Node> uncovered;
};
